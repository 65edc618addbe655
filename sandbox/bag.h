#pragma once

#include "sandbox/base/Call.h"

// The player's items. Their ids are those of content/bag/items.tsv.

namespace brisko::sandbox {

/// What the mall asks for an item of the item table now; the bag and the shortage offers ask the same.
int priceOf(Call& call, const Row& item);

int itemCount(Call& call, int itemId);
/// Tells the client the new count. Diamonds go to the purse instead.
void giveItem(Call& call, int itemId, int count = 1);
/// False, and nothing is taken, when the player has too few.
[[nodiscard]] bool takeItem(Call& call, int itemId, int count = 1);

} // namespace brisko::sandbox
