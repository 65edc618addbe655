// The monthly sign-in calendar.

#include "model/ids/MonthConfig.h"
#include "model/ids/ViewType.h"
#include "model/records/PlayerRecords.h"
#include "net/MonthprizeMessages.h"
#include "sandbox/reward.h"

namespace brisko::sandbox {

namespace {

// Full dates rather than days of the month, so a sign-in on 5 March doesn't mark 5 April as
// received.
struct SignIns {
    static constexpr auto section = "signIns";
    /// Julian days.
    std::set<qint64> days;
};

Reward rewardOf(const Row& prize) {
    return {.itemId = prize.number("item"), .count = prize.number("count"), .cardId = prize.number("card")};
}

// The prize row is looked up by day of the month, so every month shares the same rows and the
// table has to reach 31.
Shared<MonthPrizeInfo> dayOf(Call& call, QDate date) {
    const Row& prize = call.table("monthPrizes").row(date.day());
    const Reward reward = rewardOf(prize);
    // The card goes first when a row names both. With neither this is 0, and the day shows no
    // prize.
    const int thing = reward.cardId ? reward.cardId : reward.itemId;
    // A card's kind is also its kind as an attachment.
    const int kind = reward.cardId ? call.table("cards").row(thing).number("kind") : MonthConfig::ATTACHMENT_TYPE_ITEM;
    return share(MonthPrizeInfo{.hasPrize = thing != 0,
                                .day = date.day(),
                                .cardId = thing,
                                .cardType = kind,
                                .cardAmount = reward.count,
                                .showType = prize.number("big") ? MonthConfig::bigReward : MonthConfig::normalReward,
                                .iconId = QString::number(thing),
                                .isRecieved = call.state<SignIns>().days.contains(date.toJulianDay()),
                                .description = describe(call, reward)});
}

void sendCalendar(Call& call) {
    const QDate now = call.world.today();
    List<MonthPrizeInfo> days;
    // Runs to the month's real length, 28 to 31, so each QDate built here is valid.
    for (int day = 1; day <= now.daysInMonth(); ++day)
        days.push_back(dayOf(call, QDate(now.year(), now.month(), day)));
    // The flag says whether today can still be signed, so it is true until signIn() has recorded
    // today.
    call.send(GC_MONTH_PRIZE_LIST, now.month(), now.day(), !call.state<SignIns>().days.contains(now.toJulianDay()),
              days);
}

/// No list follows: it would open the calendar again.
void signIn(Call& call) {
    // One insert both checks and records the day: its second is false when the day was there
    // already, and the method leaves before any reward is granted.
    if (!call.state<SignIns>().days.insert(call.world.today().toJulianDay()).second)
        return call.tip("今天已经签到过了，明天再来吧");
    const Reward reward = rewardOf(call.table("monthPrizes").row(call.world.today().day()));
    // A day without a prize still counts as signed in; the player just gets a plain confirmation.
    if (reward.itemId || reward.cardId)
        grantWithTip(call, reward);
    else
        call.tip("签到成功");
}

} // namespace

void serveMonthReward(Routes& routes) {
    routes.onClick(ViewType::MONTHREWARD, sendCalendar);
    routes.on(CG_MONTH_PRIZE_REQUEST, signIn);
    // Forgets today alone, so the next sign-in is accepted again and grants today's prize once
    // more. Earlier days keep their marks.
    routes.command("角色", "重置今日签到", [](Call& call) {
        auto& days = call.state<SignIns>().days;
        days.erase(call.world.today().toJulianDay());
    });
}

} // namespace brisko::sandbox
