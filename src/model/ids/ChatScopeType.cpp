/*
 * Reads a chat scope's name and its colour from the same language entry, told apart by the key's
 * suffix.
 */
#include "model/ids/ChatScopeType.h"

#include "model/locale/LocaleManager.h"

namespace brisko {

QString ChatScopeType::getString(int scope) {
    return LocaleManager::getEmumString(table, scope);
}

QString ChatScopeType::getColor(int scope) {
    return LocaleManager::getEmumString(table, scope, ".@color");
}

std::vector<int> ChatScopeType::getValueList() {
    // CHAT_SCOPE_TRUMPET, CHAT_SCOPE_SYSTEM and CHAT_SCOPE_DEFAULT are left out.
    return {CHAT_SCOPE_PRIVATE, CHAT_SCOPE_WORLD, CHAT_SCOPE_ALLIANCE,
            CHAT_SCOPE_REGION,  CHAT_SCOPE_NEAR,  CHAT_SCOPE_GUILD};
}

} // namespace brisko
