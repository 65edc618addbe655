#pragma once

#include <QString>

// For scenarios that use the game master's screen.

namespace brisko::test {

/// On the game master's screen, opens the group of commands if it is closed, and taps the command.
void pickCommand(const QString& group, const QString& label);

} // namespace brisko::test
