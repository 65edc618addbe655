#pragma once

#include "platform/core/Object.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace brisko::bus {

/// Numbers texts by content and objects by identity, from 1 up. It keeps no object alive and reuses no number.
class IdTable {
public:
    std::uint32_t from(std::string_view text);
    std::uint32_t from(Object* object);

private:
    struct Numbered {
        Weak<Object> object;
        std::uint32_t number = 0;
    };

    std::map<std::string, std::uint32_t> texts_;
    std::map<const Object*, Numbered> objects_;
    std::uint32_t last_ = 0;
};

} // namespace brisko::bus
