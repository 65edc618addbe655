/*
 * Names card ids through strict lookups in the language table, so an id without a text there
 * throws; colours come from a fixed array instead.
 */
#include "model/ids/CardTypes.h"

#include "model/locale/LocaleManager.h"

namespace brisko {

QString QualityType::getString(int quality) {
    // Quality 0 has no constant, so it must skip the strict lookup.
    return quality == 0 ? QStringLiteral("") : LocaleManager::getEmumString(table, quality);
}

unsigned QualityType::getColor(int quality) {
    constexpr unsigned colors[] = {0xFFFFFF, 0x2AFF00, 0x00BEFF, 0xFB00FF, 0xFFA100};
    const bool known = quality >= QUALITY_COMMON && quality <= QUALITY_LEGENDARY;
    // The array starts at quality 1, hence the shift: quality 3 reads colors[2], 0x00BEFF.
    return known ? colors[quality - QUALITY_COMMON] : 0;
}

QString CountryType::getString(int country) {
    return LocaleManager::getEmumString(table, country);
}

QString EquipType::getString(int kind) {
    return LocaleManager::getEmumString(table, kind);
}

QString AttributeType::getString(int attribute) {
    return LocaleManager::getEmumString(table, attribute);
}

QString CardIdentifyType::getString(int tab) {
    return LocaleManager::getEmumString(table, tab);
}

} // namespace brisko
