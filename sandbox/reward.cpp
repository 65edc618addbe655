/*
 * Carries out a reward on the player's role, bag and cards, and words it for them; both skip
 * whatever part is zero, so one Reward can hold gold, an item, a card or a mixture.
 */
#include "sandbox/reward.h"

#include "sandbox/bag.h"
#include "sandbox/cards.h"

namespace brisko::sandbox {

// The card is left at 0, so rewards read from a table bring none.
Reward Reward::of(const Row& row) {
    return {row.number("gold"), row.number("item"), row.number("count")};
}

void grant(Call& call, const Reward& reward) {
    call.role().gold += reward.gold;
    if (reward.itemId)
        giveItem(call, reward.itemId, reward.count);
    if (reward.cardId)
        grantCard(call, reward.cardId);
}

void grantWithTip(Call& call, const Reward& reward) {
    grant(call, reward);
    call.tip("获得" + describe(call, reward));
}

QString describe(Call& call, const Reward& reward) {
    QStringList parts;
    if (reward.gold)
        parts << QString("金币×%1").arg(reward.gold);
    if (reward.itemId)
        parts << QString("%1×%2").arg(call.table("items").row(reward.itemId).text("name")).arg(reward.count);
    if (reward.cardId)
        parts << call.table("cards").row(reward.cardId).text("name");
    return parts.join("、");
}

/// Rewards answer no request themselves.
void serveReward(Routes&) {}

} // namespace brisko::sandbox
