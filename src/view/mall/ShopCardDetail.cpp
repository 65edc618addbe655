#include "view/mall/ShopCardDetail.h"

#include "components/DescriptionLines.h"
#include "components/PopUpFrame.h"
#include "components/cards/CardPic.h"
#include "model/cards/CardHelper.h"
#include "model/ids/CardTypes.h"
#include "model/records/CardRecords.h"

namespace brisko {
namespace {

constexpr double FACE_SCALE = 0.86;

int bonusOf(int equipmentType, int health, int attack, int armor) {
    switch (equipmentType) {
    case EquipType::WEAPON: return attack;
    case EquipType::ARMOR: return armor;
    case EquipType::HORSE: return health;
    default: return 0;
    }
}

} // namespace

void ShopCardDetail::addFace(PopUpFrame& window) {
    picinfo = window.add<CardPicNew>({.name = "picinfo", .frame = {(WIDTH - CardPic::WIDTH * FACE_SCALE) / 2, 24}});
    picinfo->setScale(FACE_SCALE);
}

void ShopCardDetail::showPreview(int type, int heroAttribute, int equipmentType, const QString& name,
                                 const QString& text, const QString& largeIcon, int quality, int country, int health,
                                 int attack, int armor, const Shared<GrowthInfoData>& growth) {
    const auto card = std::make_shared<CardEntityClientInfo>();
    card->type = type;
    card->heroAttribute = heroAttribute;
    card->equipmentType = card->additionalPropertyType = equipmentType;
    card->name = name;
    card->largeIcon = largeIcon;
    card->quality = quality;
    card->heroCountry = country;
    card->levelExp = 1;
    if (type == CardKind::HERO) {
        card->health = health;
        card->attack = attack;
        card->armor = armor;
    } else if (type == CardKind::EQUIPMENT) {
        card->additionalValue = bonusOf(equipmentType, health, attack, armor);
    }

    picinfo->clear();
    picinfo->show(CardHelper::wrap(card, growth));
    description->show(text);
    setVisible(true);
}

} // namespace brisko
