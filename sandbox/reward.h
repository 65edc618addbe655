#pragma once

#include "sandbox/base/Call.h"

namespace brisko::sandbox {

/// Something to be claimed. Diamonds are an item too.
struct Reward {
    int gold = 0;
    int itemId = 0;
    int count = 1;
    /// A row of the card table.
    int cardId = 0;

    /// From a table's columns `gold`, `item` and `count`.
    static Reward of(const Row& row);
};

void grant(Call& call, const Reward& reward);
/// Grants it, and tells the player what it was.
void grantWithTip(Call& call, const Reward& reward);
/// "金币×500、朗姆酒×2"
QString describe(Call& call, const Reward& reward);

} // namespace brisko::sandbox
