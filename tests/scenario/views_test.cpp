/*
 * Walks from the home screen to the client's screens by taps and back again, comparing the view
 * manager's current view with the screen on display. At the end the views reached are matched
 * against those registered, so the table of routes and the registration have to be kept in step.
 */
#include "shell/ViewManager.h"
#include "tests/scenario/Scenario.h"

#include <gmock/gmock.h>

namespace brisko::test {
namespace {

using Views = Scenario;

TEST_F(Views, EveryRegisteredScreenIsReachedByTapsFromHomeAndLeadsBack) {
    // A new view needs a row here with the taps that lead to it from home. The taps run in order,
    // as for CARDUPGRADE, which is opened from within the enhancing screen.
    const struct {
        int type;
        const char* screen;
        QStringList taps;
    } routes[] = {
        {ViewType::MAIN, "MainLayer", {}},
        {ViewType::ARRAY, "ArrayLayer", {"mainFunc > 阵容"}},
        {ViewType::MALL, "MallLayer", {"mainFunc > 商城"}},
        {ViewType::CARD, "CardLayer", {"卡牌"}},
        {ViewType::BAG_ITEM, "ItemLayer", {"背包"}},
        {ViewType::WORLDSCENE, "WorldLayer", {"mainFunc > 任务", "enterworldbtn"}},
        {ViewType::TASK, "TaskLayer", {"mainFunc > 任务"}},
        {ViewType::INFO, "InfoLayer", {"消息"}},
        {ViewType::FRIEND, "FriendLayer", {"好友"}},
        {ViewType::ENHANCE, "EnhanceLayer", {"强化"}},
        {ViewType::ROB_TOMB, "TombLayer", {"探险"}},
        {ViewType::JUDGE, "CardIdentifyLayer", {"图鉴"}},
        {ViewType::ARENA, "ArenaLayer", {"mainFunc > 竞技"}},
        {ViewType::TREASURE, "TreasureLayer", {"mainFunc > 秘宝"}},
        {ViewType::SETTING, "SettingLayer", {"设置"}},
        {ViewType::RAID, "RaidLayer", {"强敌"}},
        {ViewType::MONTHREWARD, "MonthRewardPanel", {"签到"}},
        {ViewType::POPULARIZE, "SpreaderPanel", {"推广"}},
        {ViewType::GM, "GmLayer", {"管理"}},
        {ViewType::CLIMB, "ClimbLayer", {"灯塔"}},
        {ViewType::RANK, "RankLayer", {"排行"}},
        {ViewType::CARDUPGRADE, "CardUpgradeLayer", {"强化", "进化"}},
    };
    enterWorld();
    const ViewManager& views = ViewManager::getInstance();

    std::vector<int> reached;
    for (const auto& [type, screen, taps] : routes) {
        SCOPED_TRACE(screen);
        // MAIN has no taps, because enterWorld() already ends there.
        for (const QString& button : taps)
            tap(button);
        EXPECT_EQ(views.currentView(), type);
        EXPECT_TRUE(shows(screen));
        reached.push_back(type);

        goHome();
        // Stops the test at once, since the next route starts from home and would fail for the
        // wrong reason.
        ASSERT_EQ(views.currentView(), ViewType::MAIN);
    }
    // Order is ignored but counts matter: a registered view without a route fails here, and so
    // does a type listed twice.
    EXPECT_THAT(views.viewTypes(), testing::UnorderedElementsAreArray(reached));
}

} // namespace
} // namespace brisko::test
