#pragma once

namespace brisko {

/// The kind by which card lists, pickers and the sort panel filter. A kind of equipment is its `EquipType`.
struct ListKind {
    static constexpr int NONE = -1;
    static constexpr int HEROES = 0;
};

} // namespace brisko
