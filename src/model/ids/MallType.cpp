/*
 * Captions mall tabs from the language table; the range check relies on contiguous ids from MALL
 * to PUB.
 */
#include "model/ids/MallType.h"

#include "model/locale/LocaleManager.h"

#include <stdexcept>

namespace brisko {

QString MallType::getString(int tab) {
    if (tab < MALL || tab > PUB)
        throw std::out_of_range("Undefined MallType when get MallType!!::" + std::to_string(tab));
    return LocaleManager::getEmumString(table, tab);
}

} // namespace brisko
