/*
 * Finds the texts of menu functions in the language table.
 */
#include "model/ids/GameFuncType.h"

#include "model/locale/LocaleManager.h"

namespace brisko {

QString GameFuncType::getString(int funcId) {
    return LocaleManager::getEmumString(table, funcId);
}

QString GameFuncType::getToolTip(int funcId) {
    // Pairs the same constants with another table name: 113 looks up
    // "GameFuncToolTip.ARENA.@text".
    return LocaleManager::getEmumString({"GameFuncToolTip", table.constants}, funcId);
}

} // namespace brisko
