/*
 * Leads the running client through its screens and animations by tapping what queries name, while
 * the inherited open(), enter() and play() time what happens. arrive() must come first, as it
 * starts the client and makes the player rich enough for all that follows. visitScreens() and
 * playAnimations() are then split into legs that set out from the home screen and come back to it.
 * The steps build on one another, so a button that is missing or covered throws and ends the tour.
 */
#include "tools/bench/Tour.h"

#include "app/Client.h"
#include "platform/input/Gestures.h"
#include "sandbox/cards.h"
#include "shell/ViewManager.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Finder.h"

namespace brisko::bench {
namespace {

constexpr Milliseconds READING = 2500;
constexpr Milliseconds REVEAL = 2000;
// Given to tap() as its pause, so that the reel runs out before the next step. The encounter adds
// REVEAL to it, 4400 ms in all.
constexpr Milliseconds QUEST_REEL = 2400;
constexpr Milliseconds TOMB_REEL = 5300;
constexpr Milliseconds UPGRADE = 4000;

/// So that a new screen cannot be left out of the tour unnoticed.
void requireEveryViewMade() {
    // A view counts as visited once the manager has one for its type, so this check belongs after
    // the last visit.
    ViewManager& views = ViewManager::getInstance();
    for (const int type : views.viewTypes())
        if (!views.getView(type))
            throw drive::Refusal(QString("the tour misses view %1").arg(type));
}

} // namespace

void Tour::arrive() {
    // Loading takes no game time. It and the login scene's opening are timed as the start.
    startClient();
    waitFor("LoginScene");
    examine("LoginScene");
    open("注册账号", "IOSRegisterScene");
    play("scene slide", [] { tap("returnPlayBtn", 2 * PAUSE); });
    open("quickLoginBtn", "CreateRoleScene");
    tap("randomName");
    open("sureBtn", "GameworldScene");
    play("first card", [] {
        gestures::drag({480, 450}, {160, 450});
        wait(2 * PAUSE);
        tap("confirmButton");
    });
    play("tutorial", [this] { followTutorial(); });
    examine("MainLayer");
    // Enough to pay for everything, and no new level until it is asked for.
    onServer([](sandbox::Call& call) { call.role().gold = call.role().diamond = call.role().maxExp = 1'000'000; });
    command("金币 +100000");
}

void Tour::followTutorial() {
    const auto obey = [](std::initializer_list<const char*> controls) {
        for (const char* control : controls) {
            wait(READING);
            tap(control);
        }
    };
    // With the wait that obey() adds, 7500 ms pass before the first tap.
    wait(2 * READING);
    // The order is the tutorial's own. _imgTextBG is named once for each text to be passed, so a
    // text more or less shifts what the later taps meet.
    obey({"_movieStage", "_imgTextBG", "_imgTextBG", "武将栏#0", "_imgTextBG", "ArrayEquipmentItemRender#0", "radio#0",
          "okRadio"});
    wait(READING);
    gestures::drag({520, 150}, {300, 150});
    obey({"mainFunc > 首页", "_imgTextBG"});
}

void Tour::visitScreens() {
    visitCardScreens();
    visitAdventures();
    // The first battle of the group is watched here, the others in playBattles(). Just the opening
    // is timed in this step, since the battle goes on by itself.
    enterByCommand(commandsOf("战斗").front(), "BattleScene");
    watchBattle("battle " + commandsOf("战斗").front());
    visitSocialScreens();
    visitShops();
    visitOverlays();
    requireEveryViewMade();
}

void Tour::visitCardScreens() {
    open("卡牌", "CardLayer");
    open("changecards", "sortpanel");
    tap("sortpanel > close");
    // The parent is named because CardIdentifyLayer has a cardinfopanel too, and the two are
    // separate screens to examine.
    open("head#0", "CardLayer > cardinfopanel");
    open("detail", "cardDetail");
    tap("cardDetail > closeButton");
    tap("rightCloseButton");
    goHome();
    open("图鉴", "CardIdentifyLayer");
    open("CardIdentifyItemRender#0", "CardIdentifyLayer > cardinfopanel");
    tap("cardinfopanel > closeButton");
    open("mainFunc > 阵容", "ArrayLayer");
    goHome();
    // These three are opened one from another, so the way home comes after the last.
    open("强化", "EnhanceLayer");
    open("进化", "CardUpgradeLayer");
    open("洗练", "CardXiLian");
    goHome();
}

void Tour::visitAdventures() {
    open("mainFunc > 任务", "TaskLayer");
    open("enterworldbtn", "WorldLayer");
    tap("WorldLayer > back");
    open("mainFunc > 秘宝", "TreasureLayer");
    tap("星辰罗盘");
    open("pieceIcon#2", "TreaureInfoPanel");
    open("btnBattle2", "PlunderPanel");
    tap("plunderPanel > btnClose2");
    tap("bt_Close");
    open("mainFunc > 竞技", "ArenaLayer");
    open("ArenaItemRender#0 > itemBuy", "previewPanel");
    tap("btnClose1");
    goHome();
    open("灯塔", "ClimbLayer");
    open("ClimbBigItemRender#0", "smallClimb");
    open("ClimbSmallItemRender#0 > button", "climbDetail");
    tap("climbDetail > back");
    tap("smallClimb > back");
    goHome();
    open("探险", "TombLayer");
    goHome();
    // The button bears one of two labels, and this leg runs both before and after playRaid(), so
    // either is accepted.
    open(shows("强敌来袭") ? "强敌来袭" : "强敌", "RaidLayer");
    open("RaidBossItemRender#0", "RaidBoss");
    open("reportbt", "RaidInvite");
    tap("raidinvitepanel > back");
    tap("backbt");
    goHome();
}

void Tour::visitSocialScreens() {
    open("好友", "FriendLayer");
    open("btnCommunion#0", "communionPanel");
    open("btnLeaveWord", "leaveWordPanel");
    tap("leaveWordPanel > btnClose2");
    open("btnSeeLineup", "arrayView");
    tap("arrayView > closeButton");
    tap("communionPanel > btnClose1");
    open("btnAddFriend", "SearchPanel");
    goHome();
    open("消息", "InfoLayer");
    goHome();
    open("排行", "RankLayer");
    open("七海富豪榜", "RankListPanel");
    open("lookreward", "RankRewardListPanel");
    goHome();
    open("推广", "SpreaderPanel");
    open("推广奖励", "RewardPanel");
    open("我的推广", "SpreaderListPanel");
    tap("btnClose1");
}

void Tour::visitShops() {
    open("背包", "ItemLayer");
    open("BagItemRender#0 > itemIcon", "BagItemDetail");
    tap("bt_Close");
    open("BagItemRender#0 > itemBuy", "Alert");
    tap("alert_button_128");
    open("mainFunc > 商城", "MallLayer");
    open("道具", "MallPanel");
    open("酒馆", "PubPanel");
    open("recharge", "rechargePanel");
    tap("btnClose1");
    goHome();
}

void Tour::visitOverlays() {
    open("签到", "MonthRewardPanel");
    tap("btnClose1");
    open("设置", "SettingLayer");
    open("changeIDbt", "changeIDview");
    tap("returnPlayBtn");
    goHome();
    open("管理", "GmLayer");
    goHome();
    open("PlayerInfoFace", "playerDetail");
    tap("playerDetail > close");
    openByCommand("登录奖励", "loginreward");
    tap("loginreward > close");
    openByCommand("免战状态", "itemUseAlert");
    tap("itemUseAlert > close");
}

// The order matters: playRaid() taps 强敌来袭 without asking whether it is shown, so it stands after
// the quests and the tomb, where raidyudi turns up.
void Tour::playAnimations() {
    playBattles();
    playQuests();
    playTower();
    playTomb();
    playRaid();
    playGacha();
    playUpgrades();
    openByCommand("获得卡牌", "maskCardInfo");
    tap("maskCardInfo > ok");
    openByCommand("提升一级", "playerLevelUp");
    tap("playerLevelUp > close");
    play("notice", [this] {
        command("滚动公告", "今晚八点，深海巨兽将出现在风暴角，请各位船长做好准备。");
        // Looks every 600 ms whether the notice has gone, so the step lasts as long as the text
        // does.
        while (shows("noticeText"))
            wait();
    });
}

void Tour::playBattles() {
    for (const QString& label : commandsOf("战斗").mid(1)) {
        play("battle " + label, [&] { command(label); });
        watchBattle("battle " + label);
    }
}

void Tour::playQuests() {
    tap("mainFunc > 任务");
    for (const QString drop : {"卡牌", "碎片"}) {
        command("下次掉落：" + drop);
        // The pause covers the reel alone, so that the reveal is a step of its own, named after
        // the drop.
        play("quest reel", [] { tap("TaskItemRender#0 > execute", QUEST_REEL); });
        play("quest reveal " + drop, takeReveal);
    }
    command("下次掉落：强敌");
    play("encounter", [] {
        tap("TaskItemRender#0 > execute", QUEST_REEL + REVEAL);
        tap("raidyudi > stayBT");
    });
    command("直达首领");
    goHome();
    tap("mainFunc > 任务");
    tap("executeBOSS");
    watchBattle("quest boss");
    examine("taskCompletePanel");
    tap("taskCompletePanel > stayBT");
    goHome();
}

void Tour::playTower() {
    tap("灯塔");
    tap("ClimbBigItemRender#0");
    play("tower pages", [] {
        tap("nextArea");
        gestures::drag({100, 560}, {500, 560}, 150);
        wait();
    });
    tap("ClimbSmallItemRender#0 > button");
    // Both reveals are taken before the same button is pressed again, then for the boss.
    play("tower fight", [] {
        tap("climbDetail > button", 2 * REVEAL);
        tap("climbDetail > bg");
        takeReveal();
        takeReveal();
    });
    tap("climbDetail > button");
    watchBattle("tower boss");
    examine("ClimbComplete");
    tap("complete > nextBT");
    goHome();
}

void Tour::playTomb() {
    const auto explore = [this] { play("tomb reel", [] { tap("explore", TOMB_REEL + PAUSE); }); };
    tap("探险");
    open("TombItemRender#0", "teammake");
    open("gotomb", "TombExplore");
    // The finds are expected in a fixed order: nothing to close, a piece, an enemy, a card, then
    // the guardian. Another order leaves a tap without its target, which throws.
    explore();
    explore();
    tap("pieceFound > CloseButton", READING);
    explore();
    tap("raidyudi > stayBT", READING);
    explore();
    tap("cardrewardpenal > 关闭");
    // Not explore(), which would let 5900 ms pass before watchBattle() begins its step.
    tap("explore");
    watchBattle("tomb guardian");
    examine("TombSuccessPanel");
    tap("collect");
    goHome();
}

void Tour::playRaid() {
    tap("强敌来袭");
    tap("RaidBossItemRender#0");
    for (const char* attack : {"allattbt", "attbt"}) {
        tap(attack);
        watchBattle("raid battle");
    }
    play("raid reveal", [] {
        takeReveal();
        takeReveal();
    });
    play("raid awakening", [] { wait(UPGRADE); });
    tap("backbt");
    goHome();
}

void Tour::playGacha() {
    tap("mainFunc > 商城");
    open("GashaponItemRender#1 > gashponItemIcon", "GashaponDetail");
    play("gacha", [] {
        tap("bt_buy");
        // The number of reveals is not assumed: at least one is taken, then more until the result
        // shows.
        do
            takeReveal();
        while (!shows("gashaponResult"));
    });
    examine("gashaponResult");
    tap("gashaponResult > bt_Close");
    goHome();
}

void Tour::playUpgrades() {
    // The evolution and the re-roll below need these.
    command("获得进化与洗练材料");
    tap("强化");
    open("selectherobt", "EnhanceCardRadioBag");
    chooseFirstCard();
    open("sacrificebg", "EnhanceCardCheckboxBag");
    for (const char* box : {"checkboxitem#0", "checkboxitem#1", "checkboxitem#2", "okCheckbox"})
        tap(box);
    play("feeding", [] {
        tap("okbutton", UPGRADE);
        gestures::tap({150, 300});
        wait();
    });

    tap("进化");
    tap("maincardbg");
    chooseFirstCard();
    open("secondcardbg", "cardupgradebag");
    tap("赤血珊瑚");
    play("evolution", [] {
        tap("jinhuaOK", UPGRADE);
        tap("touchclose");
    });

    tap("洗练");
    tap("mainSlot");
    chooseFirstCard();
    open("assistSlot", "CardAssistList");
    tap("red");
    play("re-roll", [] { tap("xiLianButton", UPGRADE); });
    goHome();
}

double Tour::scrollCards(int cards) {
    onServer([cards](sandbox::Call& call) {
        // Stops at one card more than asked for: 20 gives 21 owned. None are taken away, so a
        // smaller number after a larger one would not shrink the bag.
        while (std::ssize(call.state<sandbox::Cards>().owned) <= cards)
            grantCard(call, rollModel(call));
    });
    tap("卡牌", 2 * PAUSE);
    // The list may begin with a part of the bag; each tap on more is given 600 ms to lengthen it.
    while (std::ssize(drive::findAll("CardItemRender")) < cards)
        tap("more");
    const double time = timeScrolling();
    goHome();
    return time;
}

void Tour::watchBattle(const QString& name) {
    play(name, [] {
        waitFor("BattleScene");
        wait(REVEAL);
        // yudi need not come up in a battle, so it is tapped just where it is shown.
        if (shows("yudi"))
            tap("yudi");
        waitFor("GameworldScene");
        wait(REVEAL);
        // One of two result panels is expected, each with its own btnClose; if neither is there,
        // the tap throws.
        tap(shows("result1") ? "result1 > btnClose" : "result2 > btnClose");
    });
}

void Tour::takeReveal() {
    waitFor("mask1");
    wait(REVEAL);
    // Leaves 100 ms instead of 600, so that a further reveal is met near its beginning.
    tap("mask1", PAUSE / 6);
}

void Tour::chooseFirstCard() {
    tap("radio#0");
    tap("okRadio");
}

// The mainFunc bar has to be within reach, so a leg first closes what covers it.
void Tour::goHome() {
    tap("mainFunc > 首页");
}

} // namespace brisko::bench
