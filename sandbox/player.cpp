// Entering the world, and the player's figures.

#include "sandbox/player.h"

#include "model/ids/CurrencyType.h"
#include "net/CommonMessages.h"
#include "net/PlayerMessages.h"
#include "sandbox/bag.h"

namespace brisko::sandbox {

namespace {

// Takes, restores and reports the player's money, stamina, attack points, experience and
// protection. No timer runs: points come back when they are asked for or spent, as `recover`
// credits the intervals that have passed since the times kept in `Recovery`. Spending points goes
// in a fixed order: recover, take the points, send the new countdown, and on a shortage offer an
// item. `servePlayer` ties the client's requests and the sandbox commands to these same functions.
constexpr int vimIntervalMs = 3 * 60'000;
constexpr int killIntervalMs = 10 * 60'000;
constexpr int expStepPerLevel = 50;
constexpr int vimPerLevel = 2;
constexpr int goldPerLevel = 2000;
constexpr int vimItem = 101;
constexpr int killItem = 103;
constexpr int protectionItem = 109;

/// When the point now being regained was begun.
struct Recovery {
    static constexpr auto section = "recovery";
    qint64 vimSince = 0;
    qint64 killSince = 0;
};

struct Countdown {
    int nextMs;
    int fullMs;
};

/// Both times are positive even when the figure is full, or the client would ask every second.
Countdown recover(int& points, int maximum, qint64& since, int intervalMs, qint64 now) {
    // Zero is a fresh state, and a start in the future means that the clock went back. Both begin
    // an interval now, so that neither a huge nor a negative time is counted.
    if (since == 0 || since > now)
        since = now;
    const qint64 regained = (now - since) / intervalMs;
    // Moves on by whole intervals, so that the one under way is kept. With 10 of 20 points, an
    // interval of 180 s and 400 s gone, two points are due and 40 s carry over: the next point is
    // 140 s away, the full 20 are 140 + 7 * 180 = 1400 s away.
    since += regained * intervalMs;
    // A figure above its maximum stays as it is; without this test `min` would cut it down.
    if (points < maximum)
        points = static_cast<int>(std::min<qint64>(points + regained, maximum));
    const int nextMs = intervalMs - static_cast<int>(now - since);
    return {nextMs, nextMs + std::max(maximum - points - 1, 0) * intervalMs};
}

void sendVim(Call& call) {
    Role& role = call.role();
    const auto [next, full] =
        recover(role.vim, role.maxVim, call.state<Recovery>().vimSince, vimIntervalMs, call.world.now());
    call.send(GC_ASYNC_VIM, next, full);
}

void sendKill(Call& call) {
    Role& role = call.role();
    const auto [next, full] =
        recover(role.kill, role.maxKill, call.state<Recovery>().killSince, killIntervalMs, call.world.now());
    call.send(GC_ASYNC_KILL, next, full);
}

void sendProtection(Call& call) {
    const qint64 remainingMs = call.role().protectedUntil - call.world.now();
    // Protection that has ended gives 0, and more milliseconds than an int holds, some 24 days,
    // are cut to `INT_MAX`.
    call.send(GC_ASYNC_AVOIDWAR, static_cast<int>(std::clamp<qint64>(remainingMs, 0, INT_MAX)));
}

void offer(Call& call, const decltype(GC_VIM_NOT_ENOUGTH)& shortage, int itemId, const QString& usage) {
    const Row& item = call.table("items").row(itemId);
    call.send(shortage, itemId, itemId, usage, item.text("name"), item.text("description"), item.text("id"),
              item.number("currency"), priceOf(call, item), itemCount(call, itemId));
}

/// A figure that was full begins its next point now.
bool spend(int& points, int amount, int maximum, qint64& since, qint64 now) {
    if (points < amount)
        return false;
    // Looks at the points before they are taken. Time that ran while the figure was full would
    // otherwise count, and the first point would come back too early.
    if (points >= maximum)
        since = now;
    points -= amount;
    return true;
}

/// Spends all the points, and then runs into the shortage.
void exhaust(Call& call, const int& points, bool (*spendSome)(Call&, int)) {
    // `points` refers to the player's own figure, so each round sees what is left: 7 points go in
    // the first round, then 1 is asked of 0 and refused. Asking for 0 would succeed for ever.
    while (spendSome(call, std::max(points, 1))) {
    }
}

template <int currency>
bool spendMoney(Call& call, int amount) {
    return pay(call, currency, amount);
}

void enterWorld(Call& call) {
    if (call.role().name.isEmpty())
        return call.send(GC_ROLE_LIST, 0);
    call.sendUserInfo();
    call.send(GC_ENTER_SCENE);
    sendCountdowns(call);
    for (const Routes::Action& action : call.world.routes.enterWorld)
        action(call);
}

} // namespace

bool pay(Call& call, int currency, qint64 amount) {
    // A negative amount would pass the test of the purse below and then add money.
    if (amount < 0)
        throw BadRequest("a negative price");
    const bool inDiamonds = currency == CurrencyType::DIAMOND;
    int& purse = inDiamonds ? call.role().diamond : call.role().gold;
    if (purse < amount) {
        call.send(inDiamonds ? GC_DIAMOND_NOT_ENOUGTH : GC_GOLD_NOT_ENOUGTH);
        return false;
    }
    purse -= static_cast<int>(amount);
    return true;
}

bool spendVim(Call& call, int points) {
    Role& role = call.role();
    qint64& since = call.state<Recovery>().vimSince;
    // Points that have come due must be credited before the player can be refused.
    recover(role.vim, role.maxVim, since, vimIntervalMs, call.world.now());
    const bool spent = spend(role.vim, points, role.maxVim, since, call.world.now());
    sendVim(call);
    if (!spent)
        offer(call, GC_VIM_NOT_ENOUGTH, vimItem, "立即恢复精力");
    return spent;
}

bool spendKill(Call& call, int points) {
    Role& role = call.role();
    qint64& since = call.state<Recovery>().killSince;
    recover(role.kill, role.maxKill, since, killIntervalMs, call.world.now());
    const bool spent = spend(role.kill, points, role.maxKill, since, call.world.now());
    sendKill(call);
    if (!spent)
        offerKill(call);
    return spent;
}

void offerKill(Call& call) {
    offer(call, GC_KILL_NOT_ENOUGTH, killItem, "立即恢复杀气");
}

void offerProtection(Call& call) {
    sendProtection(call);
    offer(call, GC_AVOIDWAR_NOT_ENOUGTH, protectionItem, "延长免战时间");
}

void endProtection(Call& call) {
    call.role().protectedUntil = 0;
    sendProtection(call);
}

void gainExp(Call& call, int amount) {
    Role& role = call.role();
    int levels = 0;
    // What is left over counts towards the next level, which needs 50 more. With 90 of 100 and 200
    // gained, 290 becomes 190 of 150 and then 40 of 200: two levels.
    for (role.exp += amount; role.exp >= role.maxExp; ++levels) {
        role.exp -= role.maxExp;
        role.maxExp += expStepPerLevel;
    }
    if (levels == 0)
        return;
    role.level += levels;
    role.maxVim += levels * vimPerLevel;
    // Fills the stamina up to the new maximum, but keeps a surplus that is already there.
    role.vim = std::max(role.vim, role.maxVim);
    role.gold += levels * goldPerLevel;
    call.send(GC_UP_LEVEL, role.level, role.maxVim, role.maxKill, false, 0, 0, levels * goldPerLevel);
}

void sendCountdowns(Call& call) {
    sendVim(call);
    sendKill(call);
    sendProtection(call);
}

void servePlayer(Routes& routes) {
    routes.on(CG_ENTER_SCENE, enterWorld);
    routes.on(CG_PLAYER_QUERY_ACCOUNT, [](Call& call) { call.send(GC_PLAYER_QUERY_ACCOUNT, call.role().diamond); });
    routes.on(CG_ASYNC_VIM, sendVim);
    routes.on(CG_ASYNC_KILL, sendKill);
    routes.on(CG_ASYNC_AVOIDWAR, sendProtection);

    routes.command("资源", "金币 +100000", [](Call& call) { call.role().gold += 100'000; });
    routes.command("资源", "钻石 +1000", [](Call& call) { call.role().diamond += 1000; });
    routes.command("资源", "耗尽金币",
                   [](Call& call) { exhaust(call, call.role().gold, spendMoney<CurrencyType::GOLD>); });
    routes.command("资源", "耗尽钻石",
                   [](Call& call) { exhaust(call, call.role().diamond, spendMoney<CurrencyType::DIAMOND>); });
    routes.command("资源", "耗尽精力", [](Call& call) { exhaust(call, call.role().vim, spendVim); });
    routes.command("资源", "耗尽杀气", [](Call& call) { exhaust(call, call.role().kill, spendKill); });
    routes.command("角色", "免战状态", offerProtection);
    // Adds exactly what is missing, so the loop in `gainExp` runs once and leaves 0.
    routes.command("角色", "提升一级", [](Call& call) { gainExp(call, call.role().maxExp - call.role().exp); });
}

} // namespace brisko::sandbox
