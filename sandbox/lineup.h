#pragma once

#include "sandbox/cards.h"

#include <array>

// The player's lineup. It alone sets the cards' IN_LINEUP and EQUIPPED bits.

namespace brisko::sandbox {

struct LineupSlot {
    /// None in an empty slot.
    Long hero;
    /// By `EquipType`, from the weapon on.
    std::array<Long, 3> equipment{};
};

/// `call.state<Lineup>()`. It starts with the player's five best heroes, the first of them equipped, and a free slot.
struct Lineup {
    static constexpr auto section = "lineup";

    void start(Call& call);

    std::vector<LineupSlot> places;
};

/// A hero of the lineup, and its figures with its equipment's.
struct Member {
    Card card;
    Figures figures;
};

/// In slot order, fallen or not.
std::vector<Member> lineupMembers(Call& call);
Figures lineupTotals(Call& call);

/// Puts the hero into the first slot, and moves the others up towards the first free one.
void leadLineup(Call& call, Long heroId);
void sendLineupIcons(Call& call);

} // namespace brisko::sandbox
