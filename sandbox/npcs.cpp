/*
 * Turns rows of the npcs table into Npc values, read afresh at each call, so nothing is cached and
 * callers own what they get.
 */
#include "sandbox/npcs.h"

namespace brisko::sandbox {

namespace {

Npc npcOf(const Row& row) {
    return {row.number("id"), row.text("name"), row.number("level"), row.numbers("lineup")};
}

} // namespace

std::vector<Npc> npcs(Call& call) {
    std::vector<Npc> all;
    std::ranges::transform(call.table("npcs"), std::back_inserter(all), npcOf);
    return all;
}

Npc npc(Call& call, int id) {
    return npcOf(call.table("npcs").row(id));
}

// Gives back a copy, since the list searched here ends with the call.
std::optional<Npc> findNpc(Call& call, Long userId) {
    const std::vector<Npc> all = npcs(call);
    const auto found = std::ranges::find(all, userId, &Npc::userId);
    return found == all.end() ? std::nullopt : std::optional(*found);
}

/// They answer no request themselves.
void serveNpcs(Routes&) {}

} // namespace brisko::sandbox
