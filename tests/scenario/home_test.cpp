#include "components/browser/InnerBrowserView.h"
#include "components/browser/WebViewComponent.h"
#include "framework/ui/controls/BitmapImage.h"
#include "model/ids/GameFuncType.h"
#include "net/AllMessages.h"
#include "platform/display/Bitmap.h"
#include "platform/native/NotificationCenter.h"
#include "sandbox/menus.h"
#include "services/StageManager.h"
#include "shell/GlobalTipsManager.h"
#include "tests/scenario/Scenario.h"
#include "tests/scenario/SignIn.h"

namespace brisko::test {
namespace {

using Func = GameFuncType;
using sandbox::Call;

constexpr int NOWHERE = -1;
/// The operator's welcome notice enters its strip from the right at 110 pixels a second; after this it fills more than
/// half of it, so that a picture of the home screen shows it.
constexpr Milliseconds NOTICE_SCROLLED_IN = 3000;

/// What `object` and what it shows draw on the stage: the opaque part of each of their pictures.
QRectF drawnBounds(const DisplayObject& object) {
    QRectF drawn;
    if (const auto* bitmap = dynamic_cast<const Bitmap*>(&object); bitmap && bitmap->bitmapData()) {
        const BitmapData& data = *bitmap->bitmapData();
        const QRectF box = bitmap->getBounds(bitmap);
        const QRectF opaque = data.opaqueBounds();
        const QPointF scale(box.width() / data.width(), box.height() / data.height());
        const QPointF topLeft(box.x() + opaque.left() * scale.x(), box.y() + opaque.top() * scale.y());
        const QPointF bottomRight(box.x() + opaque.right() * scale.x(), box.y() + opaque.bottom() * scale.y());
        drawn = QRectF(object.localToGlobal(topLeft), object.localToGlobal(bottomRight));
    }
    for (const DisplayObject* child : drive::shownChildren(object))
        drawn |= drawnBounds(*child);
    return drawn;
}

class Home : public Scenario {
protected:
    /// The functions that the server has been told of since the last call.
    std::vector<int> takeClicks() {
        std::vector<int> clicks;
        for (const auto& [funcId] : sent(CG_CLICK_FUNC))
            clicks.push_back(funcId);
        server.clearJournal();
        return clicks;
    }

    /// The place of the bar button that is marked.
    static int marked() {
        if (!shows("bottomBtnSelMask"))
            return NOWHERE;
        const auto& buttons = find<Sprite>("mainFunc").children();
        const double x = find("bottomBtnSelMask").x();
        return int(std::ranges::find_if(buttons, [x](const auto& button) { return button->x() + 2 == x; }) -
                   buttons.begin());
    }

    /// With a role that is spared the first card and the tutorial.
    void enterWithQuickAccount() {
        const auto createRole = [](Call& call, QString name, auto...) {
            call.role().name = name;
            call.send(GC_ROLE_LIST, 1);
        };
        server.replace(CG_CREATE_ROLE, createRole);
        server.replace(CG_CREATE_ROLE_SPREAD, createRole);
        launch();
        signInQuickly();
        fill("nameInput", "快枪手");
        createRoleByHand();
        server.clearJournal();
    }
};

TEST_F(Home, TheHeaderFollowsThePlayersFigures) {
    enterWorld();
    EXPECT_EQ(textOf("PlayerInfoFace"), "Lv.1 德雷克 0/100 200000 3000 120/120 10/10");

    fromServer([](Call& call) {
        call.role().gold = INT_MAX;
        call.role().vim = 7;
        call.role().exp = 50;
        call.role().level = 12;
    });
    wait(1500);
    EXPECT_EQ(textOf("PlayerInfoFace"), "Lv.12 德雷克 50/100 2147483647 3000 7/120 10/10");
    EXPECT_NEAR(find("greenbar").width(), find("progressBg").width() / 2, 4);
    EXPECT_LT(find("PlayerInfoFace > gold").shownBounds().right(), find("PlayerInfoFace > vim").shownBounds().left());
    shot("home-rich");

    fromServer([](Call& call) {
        call.role().name = "<b>名字非常非常长的船长";
        call.role().maxExp = 0;
        call.sendUserInfo();
    });
    EXPECT_TRUE(textOf("PlayerInfoFace > roleName").startsWith("<b>名字"));
    EXPECT_FALSE(shows("greenbar"));
}

TEST_F(Home, EachMenuButtonTellsTheServerAndMovesTheMarker) {
    struct Route {
        int funcId;
        std::vector<int> clicks;
        int marker;
    };
    const Route routes[] = {
        {Func::MAIN, {}, 0},
        {Func::TASK, {Func::TASK}, 1},
        {Func::TREASURE, {Func::TREASURE, Func::TREASURE}, 2},
        {Func::ARENA, {Func::ARENA, Func::ARENA}, 3},
        {Func::ARRAY, {Func::ARRAY}, NOWHERE},
        {Func::MALL, {Func::MALL}, 0},
        {Func::WISH, {Func::WISH}, NOWHERE},
        {999, {999}, NOWHERE},
        {Func::GAME_SET, {Func::GAME_SET}, NOWHERE},
        {Func::CLIMB, {}, NOWHERE},
        {Func::POWERENEMY_DOING, {Func::POWERENEMY_DOING}, NOWHERE},
    };
    enterWorld();
    for (const Route& route : routes) {
        SCOPED_TRACE(route.funcId);
        fromServer([&](Call& call) {
            call.send(GC_PUSH_MENU_FUNC, List<GameFuncInfo>{share(GameFuncInfo{route.funcId, "试航"})});
        });
        server.clearJournal();
        tap("试航", 100);
        EXPECT_EQ(marked(), route.marker);
        EXPECT_EQ(sent(CG_CURRENT_CITY_DETAIL_NEW).size(), route.funcId == Func::TASK);
        EXPECT_EQ(sent(CG_ENTER_CLIMB).size(), route.funcId == Func::CLIMB);
        EXPECT_EQ(sent(CG_WEIBO_LIST).size(), route.funcId == Func::GAME_SET);
        EXPECT_EQ(takeClicks(), route.clicks);
        wait();
        goHome();
    }
}

TEST_F(Home, TheBarAnnouncesOnlySomeScreensAndNeverTheOneShown) {
    enterWorld();
    goHome();
    EXPECT_TRUE(takeClicks().empty());

    const std::pair<const char*, std::vector<int>> presses[] = {
        {"任务", {}}, {"秘宝", {Func::TREASURE}}, {"竞技", {Func::ARENA}}, {"阵容", {}}, {"商城", {}}};
    for (int place = 1; const auto& [name, clicks] : presses) {
        tap(QString("mainFunc > ") + name, 100);
        EXPECT_EQ(marked(), place++);
        EXPECT_EQ(takeClicks(), clicks) << name;
    }
}

TEST_F(Home, BadgesChangeOnlyWhereTheServerNamesThem) {
    const auto sendBadge = [this](int funcId, const QString& text) {
        fromServer([&](Call& call) {
            call.send(GC_FUNCTION_BUTTON_ADDITIONAL_INFO,
                      List<FunctionButtonAdditionalInfo>{share(FunctionButtonAdditionalInfo{funcId, text})});
        });
    };
    asPlayer([](Call& call) { sandbox::setBadge(call, Func::BAG_ITEM, 3); });
    enterWorld();
    EXPECT_EQ(textOf("helpFunc > 背包"), "3");

    sendBadge(Func::INFO, "12");
    EXPECT_EQ(textOf("helpFunc > 消息"), "12");
    EXPECT_EQ(textOf("helpFunc > 背包"), "3");
    shot("home-badges");
    sendBadge(Func::BAG_ITEM, "");
    EXPECT_EQ(textOf("helpFunc > 背包"), "");

    server.replace(CG_CLICK_FUNC, [](Call&) {});
    tap("helpFunc > 消息", 100);
    EXPECT_EQ(textOf("helpFunc > 消息"), "");
}

TEST_F(Home, OneTapOnAnArrowRevealsTheRestOfTheHelpMenu) {
    enterWorld();
    EXPECT_FALSE(enabled("HelpStrip > left"));
    EXPECT_FALSE(drive::pointToTap(find("推广"))) << "it lies beyond the strip's view";

    tap("HelpStrip > right");
    EXPECT_TRUE(enabled("HelpStrip > left"));
    EXPECT_FALSE(enabled("HelpStrip > right"));
    EXPECT_EQ(drive::boundsInSight(find("公告")).width(), drive::boundsInSight(find("推广")).width());
    shot("home-scrolled");

    fromServer([](Call& call) { call.send(GC_HELP_MENU_FUNC, List<GameFuncInfo>()); });
    EXPECT_TRUE(drive::pointToTap(find("公告")));
    EXPECT_FALSE(enabled("HelpStrip > left"));
    EXPECT_FALSE(enabled("HelpStrip > right"));
}

TEST_F(Home, EveryStopOfTheHelpMenuShowsWholeButtonsWithTheirBadges) {
    asPlayer([](Call& call) {
        for (const int funcId : {Func::INFO, Func::GAME_SET, Func::NOTICE})
            sandbox::setBadge(call, funcId, 10);
    });
    enterWorld();
    // Across the strip: a button is drawn in sight whole, badge and all, or not at all.
    const auto expectWholeOrUnseen = [](const char* stop) {
        const auto& view = find("helpFuncScroller");
        const double left = view.localToGlobal({0, 0}).x();
        const double right = view.localToGlobal({view.width(), 0}).x();
        for (const DisplayObject* button : drive::shownChildren(find("helpFunc"))) {
            const QRectF bounds = drawnBounds(*button);
            const bool whole = bounds.left() >= left && bounds.right() <= right;
            const bool unseen = bounds.right() <= left || bounds.left() >= right;
            EXPECT_TRUE(whole || unseen) << stop << ": " << bounds.left() << " to " << bounds.right()
                                         << " in a view from " << left << " to " << right;
        }
    };
    EXPECT_EQ(find("helpFunc > 消息 > badge").position(), QPointF(57, 0)) << "a badge keeps its place in its button";
    expectWholeOrUnseen("start");
    shot("home-help-start");
    tap("HelpStrip > right");
    expectWholeOrUnseen("end");
    shot("home-help-end");
    tap("HelpStrip > left");
    expectWholeOrUnseen("start again");
}

TEST_F(Home, TheLineupStripShowsTheLastListAndLeadsToTheLineup) {
    const auto sendSlots = [this](const List<QString>& icons) {
        fromServer([&](Call& call) { call.send(GC_LINEUP_SMALL_ICONS, icons, 8, List<int>(icons.size(), 0)); });
    };
    enterWorld();
    sendSlots({"1002", "1003", "1004", "1011", "1108", "1106", "1016"});
    EXPECT_FALSE(enabled("petlist > left"));
    shot("home-lineup");
    tap("petlist > right");
    EXPECT_TRUE(enabled("petlist > left"));
    EXPECT_FALSE(enabled("petlist > right"));

    sendSlots({"1002", "1003", "1004"});
    EXPECT_EQ(count("petlist > 武将栏"), 3);
    EXPECT_FALSE(enabled("petlist > left"));
    EXPECT_FALSE(enabled("petlist > right"));
    tap("petlist > 武将栏#2");
    EXPECT_EQ(marked(), 4);
    EXPECT_TRUE(takeClicks().empty());
}

TEST_F(Home, TheActivityPageOpensByItsButtonAndByTheServer) {
    enterWorld();
    tap("公告");
    EXPECT_EQ(takeClicks(), std::vector{int(Func::NOTICE)});
    EXPECT_EQ(find<InnerBrowserView>("InnerBrowserView").browser->webView().location(),
              server.host() + "/pages/activity.html");
    shot("home-activity");
    expectDialogRule("InnerBrowserView");
    tap("InnerBrowserView > CloseButton");
    EXPECT_TRUE(shows("MainLayer"));

    for (const int open : {0, 1}) {
        fromServer([open](Call& call) { call.send(GC_OPEN_ACTIVITY_WINDOW, open); });
        EXPECT_EQ(shows("InnerBrowserView"), open == 1);
    }
}

TEST_F(Home, EveryPageThatTheOperatorLinksToExists) {
    server.edit([](sandbox::World& world) {
        for (const QString page : {"account", "activity", "forum", "site", "update"})
            EXPECT_EQ(world.staticFile("/pages/" + page + ".html").status, 200) << page.toStdString();
    });
}

TEST_F(Home, AVersionUnderReviewHasNoNoticeButton) {
    server.edit([](sandbox::World& world) { world.switches.versionsInReview = world.switches.clientVersion; });
    enterWorld();
    EXPECT_FALSE(shows("公告"));
    EXPECT_TRUE(shows("helpFunc > 管理"));
}

TEST_F(Home, OnlyTheFirstShowingResetsTheDevicesReminders) {
    deviceKind = DeviceKind::Android;
    const auto center = make<NotificationCenter>();
    enterWorld();
    EXPECT_TRUE(center->scheduled("36Hour"));

    center->setBadgeNumber(4);
    tap("背包");
    goHome();
    EXPECT_EQ(center->badgeNumber(), 4);
}

TEST_F(Home, AQuickAccountIsBoundToAnExistingOne) {
    server.addPlayer("spare", "");
    enterWithQuickAccount();
    shot("home-quick");
    tap("signFunc > 绑定");
    EXPECT_TRUE(takeClicks().empty());
    fill("quickBand > nameInput", "spare");
    fill("quickBand > passInput", "wrong");
    shot("home-bind");
    tap("bindBtn");
    EXPECT_TRUE(reads("账号或密码不正确"));
    tap(alert::OK);

    tap("quickBand > close");
    tap("signFunc > 绑定");
    EXPECT_FALSE(reads("spare"));
    fill("quickBand > nameInput", "spare");
    fill("quickBand > passInput", TestSandbox::password);
    tap("bindBtn");
    tap(alert::OK, 2 * PAUSE);
    EXPECT_TRUE(shows("LoginScene"));
    EXPECT_FALSE(shows("GameworldScene"));
}

TEST_F(Home, RegisteringBindsTheNewAccountAtOnce) {
    enterWithQuickAccount();
    tap("signFunc > 绑定");
    tap("quickBand > registerBtn");
    fill("emailTxt", "newcomer");
    // The operator's own pattern would let this one pass.
    fill("passwordTxt", "abc defgh");
    fill("repasswordTxt", "abc defgh");
    tap("agreenProtocl");
    shot("home-register");
    tap("submitBtn");
    tap(alert::OK);
    EXPECT_TRUE(sent(CG_QUICKER_BAND).empty());

    const QString password = "abcdef & twenty more";
    fill("passwordTxt", password);
    fill("repasswordTxt", password);
    tap("submitBtn");
    EXPECT_FALSE(shows("quickBand"));
    EXPECT_FALSE(shows("registerAccounts"));
    ASSERT_EQ(sent(CG_QUICKER_BAND).size(), 1u);
    EXPECT_EQ(std::get<2>(sent(CG_QUICKER_BAND)[0]), "newcomer");
    EXPECT_EQ(std::get<3>(sent(CG_QUICKER_BAND)[0]), password);
}

class HomeOn : public Home, public testing::WithParamInterface<QSize> {};

TEST_P(HomeOn, EveryMenuCanBeReached) {
    screenSize = GetParam();
    enterWorld();
    wait(NOTICE_SCROLLED_IN);
    shot(QString("home-%1").arg(screenSize.height()));
    // A tip lies on the stage itself, centred on the game's width and a hundred of its pixels above its bottom, however
    // the game is centred on a screen of another shape.
    fromServer([](sandbox::Call& call) { call.tip("欢迎回来"); });
    const QRectF tip = GlobalTipsManager::tipsPanel->getBounds(nullptr);
    const double scale = StageManager::scaleResult;
    EXPECT_NEAR(tip.center().x(), StageManager::normalWidth / 2.0 * scale, 1);
    EXPECT_NEAR(tip.bottom(), (StageManager::normalHeight - 100) * scale, 1);
    for (const char* button : {"首页", "商城", "签到", "排行", "强化", "强敌", "卡牌", "设置"})
        EXPECT_TRUE(drive::pointToTap(find(button))) << button;
    tap("PlayerInfoFace");
    tap("playerDetail > close");
    tap("公告");
    EXPECT_TRUE(
        QRectF({}, screenSize).contains(find<InnerBrowserView>("InnerBrowserView").browser->webView().viewPort()));
    const QRectF page = find("InnerBrowserView > window").shownBounds();
    const QRectF bar = find("GameUILayer > bar").shownBounds();
    EXPECT_TRUE(page.bottom() <= bar.top() || page.bottom() >= bar.bottom()) << "the page cuts the bottom bar";
    shot(QString("home-activity-%1").arg(screenSize.height()));
}

INSTANTIATE_TEST_SUITE_P(Stages, HomeOn, testing::Values(QSize(640, 960), QSize(640, 1136), QSize(768, 1024)));

} // namespace
} // namespace brisko::test
