#pragma once

#include "sandbox/battle.h"
#include "sandbox/npcs.h"

// Fights against other players.

namespace brisko::sandbox {

/// How an attack on that player would go, and what it would bring.
Battle duelWith(Call& call, const Npc& opponent, int source);
/// Takes an attack point and ends the player's protection. False when they have none to spend.
[[nodiscard]] bool beginDuel(Call& call);
/// Grants the experience and the gold, and plays the battle. Whoever beats the player is a rival until beaten.
void finishDuel(Call& call, const Npc& opponent, const Battle& battle);

/// A client that names nobody gets an error status.
Npc opponentOf(Call& call, Long userId);
/// A handful of players from weak to strong; other ones at each `turn`.
std::vector<Npc> someOpponents(Call& call, int turn);

} // namespace brisko::sandbox
