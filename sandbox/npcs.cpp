#include "sandbox/npcs.h"

namespace brisko::sandbox {

namespace {

Npc npcOf(const Row& row) {
    return {row.number("id"), row.text("name"), row.number("level"), row.numbers("lineup")};
}

template <class Test>
std::optional<Npc> firstThat(Call& call, Test test) {
    const std::vector<Npc> all = npcs(call);
    const auto found = std::ranges::find_if(all, test);
    return found == all.end() ? std::nullopt : std::optional(*found);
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

std::optional<Npc> findNpc(Call& call, Long userId) {
    return firstThat(call, [&](const Npc& npc) { return npc.userId() == userId; });
}

std::optional<Npc> findNpc(Call& call, const QString& name) {
    return firstThat(call, [&](const Npc& npc) { return npc.name == name; });
}

/// They answer no request themselves.
void serveNpcs(Routes&) {}

} // namespace brisko::sandbox
