/*
 * Passes the login screen and the role form by the taps and typing of a player, for scenarios that
 * do not start with a remembered account.
 */
#include "tests/scenario/SignIn.h"

#include "tests/scenario/Scenario.h"

namespace brisko::test {
namespace {

/// Opens the fixture's steps to functions outside it.
struct Player : Scenario {
    using Scenario::ACCOUNT, Scenario::fill, Scenario::shows, Scenario::tap, Scenario::waitUntilGone;
};

} // namespace

void signInByHand(Milliseconds pause, const QString& password) {
    // Shown only while the account form is still closed.
    if (Player::shows("accountViewBtn"))
        Player::tap("accountViewBtn");
    Player::fill("nameInput", Player::ACCOUNT);
    Player::fill("passInput", password);
    Player::tap("loginBtn", pause);
}

void signInQuickly() {
    // No pause is needed, since the wait below lets the time pass itself.
    Player::tap("quickLoginBtn", 0);
    Player::waitUntilGone("BusyIndicator");
}

void createRoleByHand() {
    Player::tap("sureBtn", 0);
    Player::waitUntilGone("BusyIndicator");
}

} // namespace brisko::test
