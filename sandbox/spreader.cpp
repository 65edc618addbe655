// Referrals. A new role has brought in nobody; the game master brings in the invented players, weakest
// first, two at a time. Each brings points by its level, and every second one has recharged by its level.

#include "net/SpreadMessages.h"
#include "sandbox/npcs.h"
#include "sandbox/reward.h"

namespace brisko::sandbox {

namespace {

constexpr int pointsPerLevel = 10;
constexpr int rechargePerLevel = 60;
constexpr int rebatePercent = 10;
constexpr int referredAtOnce = 2;

// Holds only how far the referrals have come. The players, their points and their recharges are
// worked out anew from this whenever they are needed.
struct Referrals {
    static constexpr auto section = "referrals";

    /// The invented players with an id up to this one have used the player's code.
    int referred = 0;
    // All that has been drawn so far. It only grows, and rebate() subtracts it from the whole
    // entitlement.
    int diamondsDrawn = 0;
    std::set<int> claimed;
};

List<SpreadUserData> referredPlayers(Call& call) {
    List<SpreadUserData> players;
    for (const Npc& player : npcs(call)) {
        // Only even ids have recharged: at level 10, id 4 counts 600 diamonds and id 5 none.
        const int recharged = player.id % 2 == 0 ? player.level * rechargePerLevel : 0;
        if (player.id <= call.state<Referrals>().referred)
            players.push_back(
                share(SpreadUserData{player.name, player.level, player.level * pointsPerLevel, recharged}));
    }
    return players;
}

// Adds up one field over the referred players. The member pointer picks the field, so points and
// recharges share this loop.
int totalOf(Call& call, int SpreadUserData::*figure) {
    int total = 0;
    for (const Shared<SpreadUserData>& player : referredPlayers(call))
        total += (*player).*figure;
    return total;
}

// Works from running totals. If 1200 has been recharged, 120 is owed in all, and with 60 drawn
// before, 60 is due now. A later recharge raises the total and makes something due again.
SpreadBackData rebate(Call& call) {
    const int recharged = totalOf(call, &SpreadUserData::chargeDiamond);
    const int drawn = call.state<Referrals>().diamondsDrawn;
    const int due = recharged * rebatePercent / 100 - drawn;
    return {recharged, due, drawn, due > 0,
            QString("你推广的船长每次充值，都有%1%的钻石返还给你。").arg(rebatePercent)};
}

// The code is the player's id behind "BK", so player 42 has "BK42" and nothing needs storing.
void showCode(Call& call) {
    const QString code = QString("BK%1").arg(call.playerId());
    const QString invitation =
        QString("我在这片海域组建了舰队，就差你了！创建角色时填写推广码 %1，一起出海吧。").arg(code);
    call.send(GC_SPREADER_SELF_INFO, share(SpreaderDataInfo{invitation, call.role().name, code}));
    call.send(GC_SPREAD_CHARGE_REWARD_INFO, share(rebate(call)));
}

void drawRebate(Call& call) {
    // The amount is worked out here and not taken from the request. Adding it to `diamondsDrawn`
    // brings the sum due to 0, so a repeated request pays nothing, and the message below shows the
    // new figures.
    if (const int due = rebate(call).currDrawDiamond; due > 0) {
        call.state<Referrals>().diamondsDrawn += due;
        call.role().diamond += due;
        call.tip(QString("获得钻石×%1").arg(due));
    }
    call.send(GC_SPREAD_CHARGE_REWARD_INFO, share(rebate(call)));
}

bool isClaimed(Call& call, const Row& step) {
    return call.state<Referrals>().claimed.contains(step.number("id"));
}

// Points are compared and not spent, so one total can open several steps: 250 points reach both a
// step at 100 and one at 200.
bool isClaimable(Call& call, const Row& step) {
    return !isClaimed(call, step) && totalOf(call, &SpreadUserData::record) >= step.number("points");
}

void listRewards(Call& call) {
    List<SpreaderRewardData> steps;
    for (const Row& step : call.table("referralRewards")) {
        // A claimed step shows this word in place of its reward.
        const QString name = isClaimed(call, step) ? "已领取" : describe(call, Reward::of(step));
        steps.push_back(
            share(SpreaderRewardData{step.number("id"), step.number("points"), name, isClaimable(call, step)}));
    }
    call.send(GC_SPREAD_REWARD_INFO, totalOf(call, &SpreadUserData::record),
              QString("你推广的船长每升一级，你就得到%1点积分。领取奖励不消耗积分。").arg(pointsPerLevel), steps);
}

void claimReward(Call& call, int id) {
    // Checked again because the id comes from the client. A step that can't be claimed changes
    // nothing, and the list is sent either way.
    if (const Row& step = call.table("referralRewards").row(id); isClaimable(call, step)) {
        call.state<Referrals>().claimed.insert(id);
        grantWithTip(call, Reward::of(step));
    }
    listRewards(call);
}

void referTwo(Call& call) {
    int& referred = call.state<Referrals>().referred;
    const int everyone = int(npcs(call).size());
    if (referred >= everyone) {
        call.tip("海上的船长都已用过你的推广码");
        return;
    }
    // Stops at the last player: with 7 in all and 6 referred, this gives 7 and not 8.
    // referredPlayers() compares the result with ids, so the count fits only while ids run from 1
    // without gaps.
    referred = std::min(referred + referredAtOnce, everyone);
    call.tip("又有两位船长用了你的推广码");
}

} // namespace

void serveSpreader(Routes& routes) {
    routes.on(CG_SPREADER_MAIN_UI, showCode);
    routes.on(CG_DRAW_SPREADER_DIAMOND, drawRebate);
    routes.on(CG_SPREAD_REWARD_INFO, listRewards);
    routes.on(CG_DRAW_SPREADER_REWARD, claimReward);
    routes.on(CG_SPREAD_LIST, [](Call& call) { call.send(GC_SPREAD_LIST, 0, referredPlayers(call)); });
    routes.command("消息", "推广两位船长", referTwo);
}

} // namespace brisko::sandbox
