/*
 * Captions arena tabs from the language table; the range check relies on the ids being contiguous
 * from ARENA to RIVAL.
 */
#include "model/ids/ArenaType.h"

#include "model/locale/LocaleManager.h"

#include <stdexcept>

namespace brisko {

QString ArenaType::getString(int tab) {
    if (tab < ARENA || tab > RIVAL)
        throw std::out_of_range("Undefined ArenaType when get arenaType!!::" + std::to_string(tab));
    return LocaleManager::getEmumString(table, tab);
}

} // namespace brisko
