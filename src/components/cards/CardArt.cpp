/*
 * Turns card ids into localized names and those names into picture keys, and handles rows of equal
 * pictures. An id without a name yields an empty key instead of a path built from nothing.
 */
#include "components/cards/CardArt.h"

#include "components/Theme.h"
#include "model/locale/LocaleManager.h"
#include "services/ResourcePath.h"

namespace brisko::CardArt {

QString nameOf(const IdTable& table, int id) {
    return LocaleManager::getEmumString(table, id, ".@text", false);
}

QString keyOf(QString (*path)(const ResourceId&), const IdTable& table, int id) {
    const QString name = nameOf(table, id);
    return name.isEmpty() ? QString() : path(name);
}

QString sacrificeName(int kind) {
    return LocaleManager::getString(QStringLiteral("CardDetail.sacrificeCardType%1.@text").arg(kind), false);
}

QString sacrificeNote(int kind) {
    return LocaleManager::getString(QStringLiteral("CardDetail.sacrificeCardInfo%1.@text").arg(kind), false);
}

void addPips(Group& group, const QString& key, int count) {
    for (int pip = 0; pip < count; ++pip)
        group.add(Theme::picture(key));
}

// Changes only visibility, so a count above the number of pictures shows them all, and 0 hides
// them all.
void showPips(Group& group, int count) {
    for (int pip = 0; pip < group.numChildren(); ++pip)
        group.getChildAt(pip)->setVisible(pip < count);
}

} // namespace brisko::CardArt
