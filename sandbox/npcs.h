#pragma once

#include "sandbox/base/Call.h"

// The invented players who fill the arena, the ranks, the friend lists and the seas.

namespace brisko::sandbox {

struct Npc {
    /// From 1, and below the id of every real player.
    int id = 0;
    QString name;
    int level = 1;
    /// Ids of the card table's heroes, in slot order; never empty.
    std::vector<int> lineup;

    Long userId() const { return Long::fromValue(static_cast<std::uint64_t>(id)); }
};

/// All of them, weakest first.
std::vector<Npc> npcs(Call& call);
/// A client that names nobody gets an error status.
Npc npc(Call& call, int id);
std::optional<Npc> findNpc(Call& call, Long userId);

} // namespace brisko::sandbox
