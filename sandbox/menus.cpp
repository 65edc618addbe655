// The four menus of function buttons, and their badges.

#include "sandbox/menus.h"

#include "model/ids/GameFuncType.h"
#include "model/ids/ViewType.h"
#include "net/CommonMessages.h"
#include "net/GamefuncMessages.h"
#include "net/PlayerMessages.h"
#include "sandbox/base/Accounts.h"

namespace brisko::sandbox {

namespace {

using Func = GameFuncType;
using Entries = std::vector<GameFuncInfo>;

constexpr int largestBadge = 99;

struct Menus {
    static constexpr auto section = "menus";
    std::map<int, int> badges;
    bool raidAlarm = false;
};

// The client finds quests, treasures, the arena and the lineup by their places in this menu.
const Entries mainMenu{{Func::MAIN, "首页"},  {Func::TASK, "任务"},  {Func::TREASURE, "秘宝"},
                       {Func::ARENA, "竞技"}, {Func::ARRAY, "阵容"}, {Func::MALL, "商城"}};
// With the notice button that the client adds, this is as many as one tap on an arrow brings into view.
const Entries helpMenu{{Func::CARD, "卡牌"},       {Func::BAG_ITEM, "背包"}, {Func::INFO, "消息"},
                       {Func::FRIEND, "好友"},     {Func::JUDGE, "图鉴"},    {Func::GAME_SET, "设置"},
                       {Func::POPULARIZE, "推广"}, {Func::GM, "管理"}};

List<GameFuncInfo> shared(const Entries& entries) {
    List<GameFuncInfo> list;
    for (const GameFuncInfo& entry : entries)
        list.push_back(share(entry));
    return list;
}

bool playsQuickAccount(Call& call) {
    auto& accounts = call.world.state<Accounts>();
    return std::ranges::any_of(accounts.quickSeeds, [&](const auto& device) {
        const auto account = accounts.byName.find(accounts.quickCredentials(device.first).name);
        return account != accounts.byName.end() && account->second.playerId == call.playerId();
    });
}

void sendPushMenu(Call& call) {
    const GameFuncInfo raid = call.state<Menus>().raidAlarm ? GameFuncInfo{Func::POWERENEMY_DOING, "强敌来袭"}
                                                            : GameFuncInfo{Func::POWERENEMY_FINISH, "强敌"};
    call.send(GC_PUSH_MENU_FUNC,
              shared({{Func::ENHANCE, "强化"}, {Func::ROB_TOMB, "探险"}, {Func::CLIMB, "灯塔"}, raid}));
}

void sendSignMenu(Call& call) {
    Entries entries{{ViewType::MONTHREWARD, "签到"}, {Func::RANK, "排行"}};
    if (playsQuickAccount(call))
        entries.push_back({Func::QUICKER_BIND, "绑定"});
    call.send(GC_SIGN_MENU_FUNC, shared(entries));
}

void sendBadges(Call& call) {
    List<FunctionButtonAdditionalInfo> badges;
    for (const auto& [funcId, count] : call.state<Menus>().badges)
        badges.push_back(share(FunctionButtonAdditionalInfo{funcId, count > 0 ? QString::number(count) : ""}));
    call.send(GC_FUNCTION_BUTTON_ADDITIONAL_INFO, badges);
}

void sendMenus(Call& call) {
    call.send(GC_MAIN_MENU_FUNC, shared(mainMenu));
    call.send(GC_HELP_MENU_FUNC, shared(helpMenu));
    sendPushMenu(call);
    sendSignMenu(call);
    sendBadges(call);
}

} // namespace

void setBadge(Call& call, int funcId, int count) {
    call.state<Menus>().badges[funcId] = std::min(count, largestBadge);
    sendBadges(call);
}

void setRaidAlarm(Call& call, bool raised) {
    if (std::exchange(call.state<Menus>().raidAlarm, raised) != raised)
        sendPushMenu(call);
}

void serveMenus(Routes& routes) {
    routes.onEnterWorld(sendMenus);
    // At the first sign-in, this request is the first sign that the home screen exists.
    routes.on(CG_APPCHARGE_KINDS, sendBadges);
}

} // namespace brisko::sandbox
