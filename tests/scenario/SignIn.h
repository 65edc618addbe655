#pragma once

#include "platform/time/Clock.h"
#include "tests/support/sandbox/TestSandbox.h"

#include <QString>

namespace brisko::test {

/// On the login screen, opens the account form if need be, signs in as the scenario's player, and lets `pause` pass.
void signInByHand(Milliseconds pause, const QString& password = TestSandbox::password);

} // namespace brisko::test
