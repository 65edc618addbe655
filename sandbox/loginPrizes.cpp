// The prizes for signing in day after day.

#include "model/ids/MonthConfig.h"
#include "model/records/PlayerRecords.h"
#include "net/NoticeMessages.h"
#include "net/PlayerMessages.h"
#include "net/PrizeMessages.h"
#include "sandbox/reward.h"

namespace brisko::sandbox {

namespace {

constexpr int campaignId = 1;
enum PrizeState { Claimed, Due, NotReached };

struct Streak {
    static constexpr auto section = "loginStreak";
    /// A Julian day.
    qint64 lastDay = 0;
    int daysInARow = 0;
    int daysInAll = 0;
    std::set<int> claimed;
    bool toBeOffered = false;
};

PrizeState stateOf(const Streak& streak, int day) {
    return streak.claimed.contains(day) ? Claimed : day <= streak.daysInARow ? Due : NotReached;
}

Shared<ContinuouslyPrizeItemInfoData> prizeOf(Call& call, const Row& prize) {
    const bool isCard = prize.number("card") != 0;
    const Row& thing =
        isCard ? call.table("cards").row(prize.number("card")) : call.table("items").row(prize.number("item"));
    const int day = prize.number("id");
    // A card's kind is also its kind as an attachment.
    return share(ContinuouslyPrizeItemInfoData{
        thing.number("id"), isCard ? thing.number("kind") : MonthConfig::ATTACHMENT_TYPE_ITEM, thing.text("name"),
        thing.text("description"), thing.text("id"), day, prize.number("count"), stateOf(call.state<Streak>(), day)});
}

void sendPrizes(Call& call) {
    List<ContinuouslyPrizeItemInfoData> prizes;
    for (const Row& prize : call.table("loginPrizes"))
        prizes.push_back(prizeOf(call, prize));
    const QDate first = call.world.today().addDays(1 - call.world.today().day());
    const Streak& streak = call.state<Streak>();
    call.send(GC_CONTINUOUSLY_PRIZE_LIST, campaignId, "", first.toString(Qt::ISODate),
              first.addMonths(1).addDays(-1).toString(Qt::ISODate), streak.daysInARow, streak.daysInAll, prizes);
}

void countSignIn(Call& call) {
    if (call.playerId() == 0)
        return; // refused
    Streak& streak = call.state<Streak>();
    const qint64 day = call.world.today().toJulianDay();
    const qint64 daysAway = day - std::exchange(streak.lastDay, day);
    if (daysAway == 0)
        return;
    streak.daysInARow = daysAway == 1 ? streak.daysInARow + 1 : 1;
    ++streak.daysInAll;
    // The prizes wait until the first day is over and the player has gained experience, so never hide the tutorial.
    const bool settledIn = streak.daysInAll > 1 && (call.role().level > 1 || call.role().exp > 0);
    streak.toBeOffered = settledIn && std::ranges::any_of(call.table("loginPrizes"), [&](const Row& prize) {
                             return stateOf(streak, prize.number("id")) == Due;
                         });
}

void offerPrizes(Call& call) {
    if (std::exchange(call.state<Streak>().toBeOffered, false))
        sendPrizes(call);
}

void claim(Call& call, int campaign, int day) {
    const Row& prize = call.table("loginPrizes").row(day);
    Streak& streak = call.state<Streak>();
    if (campaign != campaignId || stateOf(streak, day) != Due)
        return call.tip("这份奖励现在不能领取");
    streak.claimed.insert(day);
    grant(call, {.itemId = prize.number("item"), .count = prize.number("count"), .cardId = prize.number("card")});
    call.send(GC_CONTINUOUSLY_PRIZE_GET_SUCCESS, campaignId, "");
}

} // namespace

void serveLoginPrizes(Routes& routes) {
    routes.onAnonymous(CG_PUBLIC_PLAYER_LOGIN, countSignIn);
    // The pop-up misses what is sent before it exists. It is made together with the notice strip, which polls at once.
    routes.on(CG_SYSTEM_NOTICE, offerPrizes);
    routes.on(CG_CONTINUOUSLY_PRIZE_GET, claim);
    routes.command("角色", "登录奖励", sendPrizes);
}

} // namespace brisko::sandbox
