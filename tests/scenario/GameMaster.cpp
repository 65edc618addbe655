/*
 * Finds a command on the game master's screen by the label of its group and its own label, then
 * taps it.
 */
#include "tests/scenario/GameMaster.h"

#include "tests/scenario/Scenario.h"
#include "view/gm/GmMapGroup.h"

namespace brisko::test {
namespace {

/// Opens the fixture's steps to functions outside it.
struct Player : Scenario {
    using Scenario::find, Scenario::tap, Scenario::textOf;
};

QString groupCalled(const QString& kind) {
    // The loop needs no end: past the last group textOf() throws, which ends the test.
    for (int index = 0;; ++index)
        if (const auto group = QString("GmMapGroup#%1").arg(index);
            Player::textOf(group + " > groupLabel").trimmed() == kind)
            return group;
}

} // namespace

void pickCommand(const QString& kind, const QString& label) {
    const QString group = groupCalled(kind);
    drive::scrollTo(group + " > groupLabel");
    if (!Player::find<GmMapGroup>(group).isOpen())
        Player::tap(group + " > groupLabel", 100);
    // Opening the group can move its commands, so scroll again.
    drive::scrollTo(group + " > " + label);
    Player::tap(group + " > " + label);
}

} // namespace brisko::test
