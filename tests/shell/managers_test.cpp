/*
 * Exercises the managers behind screens, panels, registration replies and the host page. Two small
 * screens write what happens to them into one shared string, so that the order of making, showing
 * and hiding can be compared as a whole. The panels record the arguments that they were opened
 * with, and the other tests feed in replies and compare the results.
 */
#include "components/BaseView.h"
#include "components/popUps/SimplePanel.h"
#include "model/ids/PanelFuncTypes.h"
#include "model/ids/PanelType.h"
#include "platform/device/HostPage.h"
#include "platform/io/Xml.h"
#include "platform/time/MainLoop.h"
#include "shell/PanelManager.h"
#include "shell/ViewManager.h"
#include "shell/login/PlatFormManager.h"
#include "shell/login/RegisterManager.h"

#include <gtest/gtest.h>

namespace brisko {
namespace {

QString story;

// The letter makes each instantiation a class of its own, so that two can be registered and told
// apart in the story.
template <char Name>
struct Screen : BaseView {
    Screen() { story += QString("%1 made, ").arg(Name); }
    void onShow() override { story += QString("%1 shown, ").arg(Name); }
    void onHide() override { story += QString("%1 hidden, ").arg(Name); }
};

TEST(ViewManager, MakesScreensAtOnceAndShowsOnlyTheLastRequestedAfterTheDelay) {
    ViewManager& views = ViewManager::getInstance();
    const Ref<Sprite> holder = make<Sprite>();
    views.setViewHolder(holder);
    ViewManager::registerView(ViewType::MAIN, classOf<Screen<'A'>>);
    ViewManager::registerView(ViewType::MALL, classOf<Screen<'B'>>);
    // Registering makes nothing yet: asking for the screen gives null, while an unregistered type
    // throws.
    EXPECT_FALSE(views.getView(ViewType::MALL));
    EXPECT_THROW(views.getView(ViewType::WISH), std::logic_error);

    views.setCurrentView(ViewType::MALL);
    MainLoop::advance(100);
    views.setCurrentView(ViewType::MAIN);
    // WISH has no class and changes nothing. The delay of 300 ms runs from the request for MAIN at
    // 100, so A appears at 400 and B, though made, is not shown.
    views.setCurrentView(ViewType::WISH);
    MainLoop::advance(299);
    EXPECT_EQ(views.currentView(), ViewManager::NO_VIEW);
    MainLoop::advance(1);
    EXPECT_EQ(std::exchange(story, {}), "B made, A made, A shown, ");

    // The second request for the current screen has no effect, so the previous one is still MAIN.
    for (const int type : {ViewType::MALL, ViewType::MALL}) {
        views.setCurrentView(type);
        MainLoop::advance(300);
    }
    EXPECT_EQ(story, "A hidden, B shown, ");
    EXPECT_EQ(views.previousViewType(), ViewType::MAIN);
    EXPECT_EQ(holder->numChildren(), 1);
}

struct Panel : SimplePanel {
    void show(const Arguments& given) override {
        SimplePanel::show();
        arguments = given;
    }
    Arguments arguments;
};

TEST(PanelManager, OpensOneGroupAtATimeOnTheTabAskedFor) {
    PanelManager& panels = PanelManager::getInstance();
    const Ref<Panel> ranks = make<Panel>(), items = make<Panel>();
    panels.regiestPanel(PanelType::GROUP_RANK, ranks.get());
    panels.regiestPanel(PanelType::GROUP_INTENSIFY, items.get());

    panels.showPanel(PanelType::PANEL_ROLE_RANK, {"x"});
    // The manager puts the tab's number before the given arguments.
    EXPECT_TRUE(ranks->arguments == (IPanel::Arguments{int(PanelType::PANEL_ROLE_RANK), "x"}));
    // Both rank tabs share a group, so opening one makes the other count as open.
    EXPECT_TRUE(panels.isOpen(PanelType::PANEL_ARENA_RANK));

    // A tab belongs to its group only once a function has unlocked it.
    EXPECT_THROW(panels.showPanel(PanelType::PANEL_MARKET), std::logic_error);
    panels.resetVisiblePanel({BuildingFuncType::SHOP_ITEM_LIST});
    panels.showPanel(PanelType::PANEL_MARKET);
    EXPECT_TRUE(items->isOpen());
    EXPECT_FALSE(ranks->isOpen());
}

TEST(RegisterManager, ReadsTheLastFlatObjectOfAReply) {
    // The last braces with no braces inside them decide, which in the third reply means "inner".
    // The value must be the string "true", so the bare true in the last reply fails.
    const std::pair<const char*, bool> cases[] = {
        {R"(callback({"result":"true"});)", true},
        {R"({"result":"true"} {"result":"false"})", false},
        {R"({"result":"false","inner":{"result":"true"}})", true},
        {"<html>502</html>", false},
        {R"({"result":true})", false},
    };
    for (const auto& [reply, success] : cases)
        EXPECT_EQ(RegisterManager::succeeded(RegisterManager::parseBackResult(reply)), success) << reply;
}

TEST(PlatFormManager, AnswersAHostPage) {
    struct Page : HostPage {
        QJsonValue call(const QString&, const QJsonValue&) override { return "海 战 - s1 - http://a-b"; }
        void addCallback(const QString&, Callback<QString(const QString&)> function) override { ask = function; }
        Callback<QString(const QString&)> ask;
    };
    const auto page = std::make_shared<Page>();
    // Comes before init(), as the page must be there to receive the callback.
    HostPage::install(page);
    PlatFormManager::init(Xml::parse("<p><gm_kf>help</gm_kf><game_shortcut>go</game_shortcut></p>"));
    PlatFormManager::qaURL = "?q";

    // qaURL is appended to the help address only. For the shortcut, the page's answer is cut at
    // its hyphens into game, server and address, and the game's name is percent-encoded without
    // its space.
    EXPECT_EQ(page->ask("gm_kf"), "help?q");
    EXPECT_EQ(page->ask("game_shortcut"), "go?url=http://a&game=%E6%B5%B7%E6%88%98&server=s1");
    EXPECT_EQ(page->ask("absent"), "");
}

} // namespace
} // namespace brisko
