#include "model/ids/MonthConfig.h"
#include "model/records/PlayerRecords.h"
#include "net/MonthprizeMessages.h"
#include "sandbox/bag.h"
#include "services/ResourcePath.h"
#include "tests/scenario/Scenario.h"

#include <QDateTime>

namespace brisko::test {
namespace {

constexpr int RUM = 101;

class Calendar : public Scenario {
protected:
    void openOnThe15th() {
        server.edit([](sandbox::World& world) {
            world.switches.fixedTime = QDateTime({2031, 3, 15}, {12, 0}).toMSecsSinceEpoch();
        });
        enterWorld();
        tap("签到");
    }

    static QString cell(int day) { return QString("MonthRewardItemRender#%1").arg(day - 1); }
    static QString pictureOf(int day, const QString& part) {
        const QString query = cell(day) + " > " + part;
        return shows(query) ? sourceOf(query) : QString();
    }
};

TEST_F(Calendar, TodaysPrizeIsClaimedOnceAndStamped) {
    openOnThe15th();
    shot("calendar");
    EXPECT_EQ(textOf("monthLable"), "3月");
    EXPECT_EQ(count("MonthRewardItemRender"), 31);
    EXPECT_FALSE(enabled(cell(14)));
    EXPECT_TRUE(enabled(cell(15)));
    EXPECT_EQ(pictureOf(15, "todayAlreadIcon"), MonthConfig::todayIcon);
    EXPECT_EQ(pictureOf(16, "todayAlreadIcon"), "");

    tap("getMonthBtn");
    EXPECT_TRUE(shows("MainLayer"));
    EXPECT_TRUE(reads("朗姆酒×3"));
    tap("签到");
    shot("calendar-claimed");
    EXPECT_EQ(pictureOf(15, "todayAlreadIcon"), MonthConfig::alreadyIcon);
    tap("getMonthBtn");
    EXPECT_EQ(sent(CG_MONTH_PRIZE_REQUEST).size(), 2u) << "refusing is the server's business";
    asPlayer([](sandbox::Call& call) { EXPECT_EQ(itemCount(call, RUM), 5 + 3); });
}

TEST_F(Calendar, EveryDayOfALongMonthHasAPrize) {
    openOnThe15th();
    for (int day = 1; day <= 31; ++day)
        EXPECT_NE(pictureOf(day, "rewardIcon"), QString(MonthConfig::background)) << "day " << day;
}

TEST_F(Calendar, ANewMonthLeavesNothingOfTheOldOneInItsCells) {
    openOnThe15th();
    ASSERT_FALSE(find(cell(7)).filters().empty());
    fromServer([](sandbox::Call& call) {
        List<MonthPrizeInfo> days;
        for (int day = 1; day <= 7; ++day)
            days.push_back(share(MonthPrizeInfo{.hasPrize = day != 3,
                                                .day = day,
                                                .cardType = day == 1 ? 3 : 9,
                                                .iconId = "1004",
                                                .description = "礼"}));
        call.send(GC_MONTH_PRIZE_LIST, 4, 1, true, days);
    });
    EXPECT_EQ(count("MonthRewardItemRender"), 7);
    EXPECT_TRUE(enabled(cell(1)));
    EXPECT_FALSE(greyed(cell(7)));
    EXPECT_EQ(pictureOf(1, "rewardIcon"), "Art('commonAssets/秘宝通用代图.png')");
    EXPECT_EQ(pictureOf(2, "rewardIcon"), ResourcePath::getSmallCard("1004"));
    EXPECT_EQ(pictureOf(3, "rewardIcon"), MonthConfig::background);
}

TEST_F(Calendar, ItsCloseButtonLeadsHomeAndTheBottomBarWhereItSays) {
    openOnThe15th();
    tap("btnClose1");
    tap("签到");
    tap("mainFunc > 阵容", 3 * PAUSE);
    EXPECT_TRUE(shows("ArrayLayer"));
    EXPECT_TRUE(sent(CG_MONTH_PRIZE_REQUEST).empty());
}

TEST_F(Calendar, AClaimAnsweredWithAListLeavesTheCalendarInSight) {
    openOnThe15th();
    server.replace(CG_MONTH_PRIZE_REQUEST,
                   [](sandbox::Call& call) { call.send(GC_MONTH_PRIZE_LIST, 3, 15, false, {}); });
    tap("getMonthBtn", 2 * PAUSE);
    tap("btnClose1");
    EXPECT_TRUE(shows("MainLayer"));
}

} // namespace
} // namespace brisko::test
