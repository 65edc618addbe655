/*
 * Names panels through a strict lookup, which throws for an id without a text.
 */
#include "model/ids/PanelType.h"

#include "model/locale/LocaleManager.h"

namespace brisko {

QString PanelType::getString(int panelId) {
    return LocaleManager::getEmumString(table, panelId);
}

} // namespace brisko
