#pragma once

#include "sandbox/base/Call.h"

// What every feature does to the player's figures.

namespace brisko::sandbox {

/// Takes `amount` of a `CurrencyType`. False, with the client told of the shortage, when the player
/// has too little.
[[nodiscard]] bool pay(Call& call, int currency, qint64 amount);

/// Take stamina or attack points. False, with the client offered an item that restores them, when the player has too
/// few.
[[nodiscard]] bool spendVim(Call& call, int points);
[[nodiscard]] bool spendKill(Call& call, int points);
/// Offers the item that restores attack points.
void offerKill(Call& call);

/// Shows the player how long they are protected, and offers the item that protects.
void offerProtection(Call& call);
/// Ends the protection, as an attack on another player does.
void endProtection(Call& call);

/// Announces the new level when one is reached.
void gainExp(Call& call, int amount);

/// The countdowns of stamina, attack points and protection, after granting what has come due.
void sendCountdowns(Call& call);

} // namespace brisko::sandbox
