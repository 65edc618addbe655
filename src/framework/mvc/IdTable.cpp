#include "framework/mvc/IdTable.h"

namespace brisko::bus {

std::uint32_t IdTable::from(std::string_view text) {
    std::uint32_t& number = texts_[std::string(text)];
    if (number == 0)
        number = ++last_;
    return number;
}

std::uint32_t IdTable::from(Object* object) {
    Numbered& entry = objects_[object];
    // A new object may live at the address of a dead one.
    if (entry.number == 0 || entry.object.get() != object)
        entry = {object, ++last_};
    return entry.number;
}

} // namespace brisko::bus
