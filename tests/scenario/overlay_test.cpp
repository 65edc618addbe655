/*
 * Covers what appears over the screens: the player's detail, level-ups, shortage pop-ups, login
 * prizes and the strip of notices. A test sets up the player on the server, lets the server push a
 * message, and then checks the texts, timers and requests that follow from it. Some of the
 * player's state must be set before enterWorld(), since the client learns it on entering. The
 * Notices tests silence the server's own answers, so the strip shows only what they announce.
 */
#include "framework/ui/controls/TimerLabel.h"
#include "net/AllMessages.h"
#include "platform/input/Pointer.h"
#include "platform/time/Clock.h"
#include "sandbox/bag.h"
#include "sandbox/player.h"
#include "tests/scenario/Scenario.h"
#include "tests/scenario/SignIn.h"
#include "tests/support/sandbox/BareClient.h"
#include "view/gameUi/BulletinFace.h"

namespace brisko::test {
namespace {

using sandbox::Call;

constexpr int RUM = 101;
constexpr int POWDER = 103;
constexpr int TRUCE_FLAG = 109;
constexpr qint64 DAY = 24 * 60 * 60 * 1000;

class Overlay : public Scenario {
protected:
    // Takes away whatever is held before giving, so the player ends with exactly this count.
    void hold(int itemId, int count) {
        asPlayer([=](Call& call) {
            EXPECT_TRUE(takeItem(call, itemId, itemCount(call, itemId)));
            giveItem(call, itemId, count);
        });
    }

    /// The buttons of the shortage pop-up that can be tapped, from left to right.
    static QString offered() {
        // The map sorts by position, whatever the order of the names in the loop, so "itemBuy
        // itemUse" means that itemBuy is on the left.
        std::map<double, QString> buttons;
        for (const QString name : {"itemUse", "itemBuy", "close"}) {
            if (const QString query = "itemUseAlert > " + name; shows(query) && enabled(query))
                buttons[find(query).x()] = name;
        }
        QStringList names;
        for (const auto& [x, name] : buttons)
            names << name;
        return names.join(' ');
    }
};

TEST_F(Overlay, TheDetailCountsDownWhileItIsOpen) {
    enterWorld();
    fromServer([](Call& call) {
        // 360,000,000 ms is 100 hours, which must not be folded into days. The check below also
        // accepts one second less, as time may have passed since.
        call.role().protectedUntil = call.world.now() + 360'000'000;
        EXPECT_TRUE(spendVim(call, 21));
        sendCountdowns(call);
    });
    tap("PlayerInfoFace", 100);
    shot("overlay-detail");
    EXPECT_EQ(textOf("vimPoints"), "99/120");
    EXPECT_EQ(textOf("nextKillReply") + textOf("allKillReply"), "已满已满");
    EXPECT_TRUE(QStringList({"100:00:00", "99:59:59"}).contains(textOf("avoidWar")));

    // The reference is kept past the close, to see that the timer is stopped and not merely
    // hidden.
    auto& untilFull = find<TimerLabel>("allVimReply");
    const int before = untilFull.ms();
    // Spending 21 of 120 points leaves 99, and each point takes 180,000 ms to return, so the wait
    // is 3,780,000 ms or 63 minutes.
    EXPECT_NEAR(before, 21 * 180'000, 1000);
    wait(3000);
    EXPECT_EQ(untilFull.ms(), before - 3000);
    tap("playerDetail > close", 45'000);
    EXPECT_FALSE(untilFull.running());
}

TEST_F(Overlay, ALevelUpIsShownAndAcknowledgedOnce) {
    enterWorld();
    fromServer([](Call& call) { gainExp(call, 100); });
    EXPECT_EQ(textOf("playerLevelUp > level"), "船长等级：2");
    EXPECT_FALSE(shows("cardCount"));

    // Arrives while the first pop-up is still open and replaces its content, so closing once sends
    // a single acknowledgement for both.
    fromServer([](Call& call) { call.send(GC_UP_LEVEL, 3, 124, 11, 1, 4, 99, 2500); });
    shot("overlay-level-up-begins");
    wait(1000);
    shot("overlay-level-up");
    EXPECT_TRUE(
        textOf("playerLevelUp").startsWith("船长等级：3 精力上限：124 杀气上限：11 奖励金币：2500 可上阵武将：4"));
    tap("playerLevelUp > close");
    EXPECT_FALSE(shows("playerLevelUp"));
    EXPECT_EQ(sent(CG_UP_LEVEL).size(), 1u);
}

TEST_F(Overlay, AHeldItemIsUsedAgainstAStaminaShortage) {
    hold(RUM, 2);
    asPlayer([](Call& call) { call.role().vim = 1; });
    enterWorld();
    // One point does not cover a cost of 5, and the refusal brings the pop-up. The rum used below
    // adds 10, which gives 11.
    fromServer([](Call& call) { EXPECT_FALSE(spendVim(call, 5)); });
    shot("overlay-stamina");
    EXPECT_EQ(offered(), "itemBuy itemUse");
    EXPECT_EQ(textOf("itemNumGroup"), "持有：2");
    EXPECT_TRUE(find<TimerLabel>("nextVimReply").running());
    EXPECT_FALSE(shows("nextKillReply"));

    tap("itemUse");
    EXPECT_FALSE(shows("itemUseAlert"));
    EXPECT_EQ(textOf("PlayerInfoFace > vim"), "11/120");
}

TEST_F(Overlay, AMissingItemIsBoughtOnlyAfterConfirming) {
    hold(POWDER, 0);
    enterWorld();
    // The first call uses up all 10 points, so the second is refused and opens the pop-up.
    fromServer([](Call& call) { EXPECT_TRUE(spendKill(call, 10) && !spendKill(call, 1)); });
    shot("overlay-attack-points");
    EXPECT_EQ(offered(), "itemBuy");
    EXPECT_FALSE(shows("itemNumGroup"));
    EXPECT_EQ(textOf("itemUseAlert > itemPrice"), "18") << "what the mall asks";

    tap("itemBuy");
    tap(alert::THINK_AGAIN);
    EXPECT_TRUE(sent(CG_BUY_AND_USE_ITEM).empty());
    tap("itemBuy");
    tap(alert::BUY);
    EXPECT_EQ(textOf("PlayerInfoFace > kill"), "3/10");

    // Kept so that the timer can be checked after the pop-up has gone.
    auto& countdown = find<TimerLabel>("allKillReply");
    goHome();
    EXPECT_FALSE(shows("itemUseAlert"));
    EXPECT_FALSE(countdown.running());

    fromServer([](Call& call) { call.send(GC_KILL_NOT_ENOUGTH, 0, 0, "", "", "", "103", 9, -1, 0); });
    tap("itemBuy");
    EXPECT_FALSE(shows("Alert"));
}

TEST_F(Overlay, ProtectionOffersEitherUseOrPurchase) {
    hold(TRUCE_FLAG, 0);
    enterWorld();
    fromServer(sandbox::offerProtection);
    EXPECT_EQ(offered(), "itemBuy close");
    EXPECT_EQ(textOf("avoidWar"), "00:00:00");

    hold(TRUCE_FLAG, 1);
    // 3,725,999 ms is just under 1 h 2 min 6 s. Comparing only up to "01:02:0" leaves some seconds
    // for the steps in between.
    asPlayer([](Call& call) { call.role().protectedUntil = call.world.now() + 3'725'999; });
    fromServer(sandbox::offerProtection);
    shot("overlay-protection");
    EXPECT_EQ(offered(), "itemUse close");
    EXPECT_TRUE(textOf("avoidWar").startsWith("01:02:0"));
    tap("itemUseAlert > close");
    EXPECT_FALSE(shows("itemUseAlert"));
}

TEST_F(Overlay, ASecondDayBringsPrizesThatAreClaimedOnce) {
    hold(RUM, 0);
    asPlayer([](Call& call) { call.role().exp = 10; });
    // A sign-in on the first day without any screens. With the clock moved on by a day,
    // enterWorld() then counts as the second day in a row.
    BareClient(server).signIn(ACCOUNT);
    server.edit([](sandbox::World& world) { *world.switches.fixedTime += DAY; });
    enterWorld();
    EXPECT_EQ(textOf("loginInfo"), "已连续登录2天，累计登录2天");
    // The third prize is not yet due after two days, so tapping it sends nothing.
    tap("rewardGroup > bg#2");
    EXPECT_TRUE(sent(CG_CONTINUOUSLY_PRIZE_GET).empty());

    tap("rewardGroup > bg#0");
    EXPECT_TRUE(reads("领取成功"));
    tap(alert::OK);
    tap("rewardGroup > bg#0");
    shot("overlay-login-reward");
    EXPECT_EQ(sent(CG_CONTINUOUSLY_PRIZE_GET), (std::vector{std::tuple(1, 1)}));
    // Faded means that nothing can be claimed: the first prize is taken, the second is waiting and
    // the third is not yet due.
    for (int day = 0; const double alpha : {0.5, 1.0, 0.5})
        EXPECT_EQ(find("rewardGroup > content#" + QString::number(day++)).alpha(), alpha);
    asPlayer([](Call& call) { EXPECT_EQ(itemCount(call, RUM), 2); });
    tap("loginreward > close");
    EXPECT_FALSE(shows("loginreward"));
}

TEST_F(Overlay, TheCampaignsDatesAreReadInSeveralForms) {
    // Dashes and slashes are both read and a time of day is dropped. A start that is no date
    // empties the whole line, although the end is valid.
    const std::pair<const char*, const char*> periods[] = {
        {"2025-01-01", "活动时间：2025.1.1－2025.12.31"},
        {"2025/1/2 08:00:00", "活动时间：2025.1.2－2025.12.31"},
        {"soon", ""},
    };
    enterWorld();
    EXPECT_FALSE(shows("loginreward"));
    for (const auto& period : periods) {
        fromServer([&](Call& call) {
            call.send(GC_CONTINUOUSLY_PRIZE_LIST, 1, "", period.first, "2025-12-31", 0, 0,
                      List<ContinuouslyPrizeItemInfoData>());
        });
        EXPECT_EQ(textOf("activityTime"), period.second);
    }
}

class Notices : public Scenario {
protected:
    // The strip tells system notices by this colour, and they go ahead of the ordinary ones that
    // wait.
    static constexpr int SYSTEM = 0xFF80FF;
    static constexpr int GREEN = 0x00FF00;
    /// Crosses the strip within one frame.
    static constexpr int FASTEST = 30'000;

    void SetUp() override {
        server.replace(CG_SYSTEM_NOTICE, [](Call&) {});
        enterWorld();
    }

    static Shared<GameNoticeInfo> notice(int id, int color, int speed) {
        return share(GameNoticeInfo{id, QString::number(id), color, speed});
    }
    void announce(const List<GameNoticeInfo>& notices) {
        fromServer([&](Call& call) { call.send(GC_SYSTEM_NOTICE, notices); });
    }
    /// Lets the strip run dry. A notice that stands still fails the test rather than holding it until it times out.
    static QStringList watch() {
        constexpr Milliseconds LONGEST = 60'000;
        QStringList seen;
        for (const Milliseconds end = Clock::now() + LONGEST; shows("noticeText"); wait(10)) {
            // The same text is noted at every look. Removing the duplicates keeps the first of
            // each, which leaves the order of appearance.
            seen << textOf("noticeText");
            if (Clock::now() > end) {
                ADD_FAILURE() << "the strip still shows " << seen.back().toStdString();
                break;
            }
        }
        seen.removeDuplicates();
        return seen;
    }
};

TEST_F(Notices, SystemNoticesOvertakeThoseThatWaitAndNoneStandsStill) {
    // Notice 1 is already running when the others queue up, so 3 overtakes only 2 and 4. Speeds of
    // 0 and -5 must still carry a notice across.
    announce({notice(1, GREEN, 1000), notice(2, GREEN, 0), notice(3, SYSTEM, 1000), notice(4, GREEN, -5)});
    EXPECT_EQ(watch().join(' '), "1 3 2 4");
}

TEST_F(Notices, TheOldestOrdinaryOnesMakeRoom) {
    List<GameNoticeInfo> flood{notice(0, GREEN, 1000)};
    // Behind notice 0 there are 60 system and 70 ordinary ones, but only 100 may wait. The 30
    // oldest ordinary ones, 61 to 90, are dropped, so 91 follows 60 and 101 are seen in all.
    for (int id = 1; id <= 130; ++id)
        flood.push_back(notice(id, id <= 60 ? SYSTEM : GREEN, FASTEST));
    announce(flood);
    const QStringList seen = watch();
    ASSERT_EQ(seen.size(), 101);
    EXPECT_EQ(seen.mid(60, 2).join(' '), "60 91");
}

TEST_F(Notices, OneRestsUnderThePointerAndGoesOnFromThere) {
    announce({notice(123456, GREEN, 100)});
    wait(2000);
    const DisplayObject& text = find("noticeText");
    EXPECT_NEAR(text.x(), 545 - 210, 8);
    Pointer::getInstance().move(drive::boundsInSight(text).center());
    const double rested = text.x();
    wait(3000);
    EXPECT_EQ(text.x(), rested);
    // Once the pointer is away, the text moves on from where it rested. At speed 100 it covers 100
    // units in the next second.
    Pointer::getInstance().move({320, 480});
    wait(1000);
    EXPECT_NEAR(text.x(), rested - 100, 8);
}

TEST_F(Notices, OneRisesWhenTheStripIsVertical) {
    dynamic_cast<BulletinFace&>(*find<Sprite>("Bulletin").getChildAt(0)).setHorOrVer(false);
    announce({notice(1, GREEN, 10)});
    wait(2000);
    EXPECT_EQ(find("noticeText").x(), 0);
    EXPECT_NEAR(find("noticeText").y(), 28 - 21, 2);
    wait(5000);
    EXPECT_FALSE(shows("noticeText"));
}

TEST_F(Notices, PollsNameTheNewestWaitingAndPauseWhileSignedOut) {
    // At speed 1, notice 12 is still running when the poll comes, so 9 and 7 are the ones waiting,
    // and the higher id, 9, is sent.
    announce({notice(12, GREEN, 1), notice(9, GREEN, 1), notice(7, SYSTEM, 1)});
    wait(60'000);
    EXPECT_EQ(sent(CG_SYSTEM_NOTICE), std::vector{std::tuple(9)});

    fromServer([](Call& call) { call.send(GC_LOGIN_INVALID); });
    // Longer than a minute, so a poll would have gone out if signing out had not stopped them. The
    // next follows soon after the new sign-in.
    wait(61'000);
    EXPECT_EQ(sent(CG_SYSTEM_NOTICE).size(), 1u);
    signInByHand(3 * PAUSE);
    EXPECT_EQ(sent(CG_SYSTEM_NOTICE).size(), 2u);
}

} // namespace
} // namespace brisko::test
