/*
 * Takes a scenario through a battle by tapping what the screen shows, waiting for each scene by
 * query because its length is not fixed.
 */
#include "tests/scenario/Battles.h"

#include "tests/scenario/Scenario.h"

namespace brisko::test {
namespace {

/// Opens the fixture's steps to functions outside it.
struct Player : Scenario {
    using Scenario::shows, Scenario::tap, Scenario::wait, Scenario::waitFor;
};

} // namespace

void fightToResult() {
    constexpr Milliseconds step = 200;
    Player::waitFor("BattleScene");
    // The splash is not always there, so it is tapped only if shown.
    if (Player::shows("yudi")) {
        Player::waitFor("bmTouchToFight");
        Player::tap("yudi", step);
    }
    if (Player::shows("BossSingleBattle") || Player::shows("BossMultiBattle"))
        Player::tap("BattleScene > button", step);
    Player::waitFor("GameworldScene");
    Player::wait(step);
}

void finishBattle() {
    fightToResult();
    // The result comes in one of two windows.
    Player::tap(Player::shows("result1") ? "result1 > btnClose" : "result2 > btnClose");
}

} // namespace brisko::test
