#pragma once

#include "platform/time/Clock.h"
#include "tests/support/sandbox/TestSandbox.h"

#include <QString>

namespace brisko::test {

/// On the login screen, opens the account form if need be, signs in as the scenario's player, and lets `pause` pass.
void signInByHand(Milliseconds pause, const QString& password = TestSandbox::password);

/// On the login screen, asks for a quick account and waits until the screen takes taps again. That account's login
/// drops the screen's success step, so its busy spinner stays up for all its time, over the role form that follows.
void signInQuickly();

/// On the role form, taps the create button and waits until the screen takes taps again: the form's spinner stays up
/// for a second, or until the form goes when the role has been made.
void createRoleByHand();

} // namespace brisko::test
