#pragma once

#include <optional>

namespace brisko {

class ResultPopUp;

/// The pop-up for a record's `result`; null while there is no game world.
ResultPopUp* resultPopUp(int result);

/// Returns to the game world, and opens the pop-up for `result` if there is one.
void endBattle(std::optional<int> result);

} // namespace brisko
