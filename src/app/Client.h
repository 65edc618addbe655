#pragma once

namespace brisko {

/// Sizes the stage as the descriptor says, connects the layers, and starts the game. The window, the driver and the
/// scenario tests all begin here.
void startClient();

} // namespace brisko
