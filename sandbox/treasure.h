#pragma once

#include "model/records/RecordsFwd.h"
#include "sandbox/base/Call.h"

namespace brisko::sandbox {

/// The player's pieces. A treasure's id is that of the card it becomes, and a piece's is that with its number appended.
struct Hoard {
    static constexpr auto section = "hoard";

    void start(Call& call);

    /// By piece.
    std::map<int, int> counts;
    /// When the treasures that are being joined are done, on the World's clock.
    std::map<int, qint64> readyAt;
    int searches = 0;
    int plundersWon = 0;
};

/// Grants the piece that a quest, a tower or a tomb turns up: the first of those that the player has fewest of.
Shared<ItemRewardInfoData> givePiece(Call& call);

} // namespace brisko::sandbox
