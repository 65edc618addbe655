#pragma once

// For scenarios that pass through a battle.

namespace brisko::test {

/// Waits for a battle to start, taps its splash away, skips its rounds, and stops at its result.
void fightToResult();
/// The same, and then closes the result.
void finishBattle();

} // namespace brisko::test
