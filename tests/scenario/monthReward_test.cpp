/*
 * Checks the monthly sign-in calendar as the player sees it: cells, stamps, prizes, and the ways
 * out of the screen. The clock is fixed at noon on 15 March 2031 before signing in, so in each
 * test the 14th is past, the 15th is today and the 16th is still to come. Cells are addressed by
 * day, and pictures by their place inside a cell. Legibility is measured on screenshots rather
 * than taken from the declared colours.
 */
#include "framework/ui/controls/Label.h"
#include "model/ids/MonthConfig.h"
#include "model/records/PlayerRecords.h"
#include "net/MonthprizeMessages.h"
#include "platform/display/Screen.h"
#include "sandbox/bag.h"
#include "services/ResourcePath.h"
#include "tests/scenario/Scenario.h"

#include <QDateTime>
#include <QImage>

#include <cmath>

namespace brisko::test {
namespace {

constexpr int RUM = 101;

/// The relative luminance of a colour, as the accessibility guidelines define it.
double luminance(QRgb colour) {
    // Undoes the sRGB curve, as light adds up only in linear values. The result runs from 0 for
    // channel 0 to 1 for channel 255.
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) + 0.0722 * linear(qBlue(colour));
}

// The order of the colours does not matter. Equal colours give 1, and black on white gives (1 +
// 0.05) / (0 + 0.05) = 21.
double contrast(QRgb a, QRgb b) {
    const double first = luminance(a), second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

/// How well a label stands out from what lies under it, from the pixels shown: its colour where it covers the most,
/// against each pixel of the art that it covers, in the worst case.
double contrastOnScreen(Label& label) {
    // The two pictures are taken with no wait between them, so that only the label differs. It
    // must be visible in the first and is shown again after the second.
    const QImage with = Screen::photograph();
    label.setVisible(false);
    const QImage without = Screen::photograph();
    label.setVisible(true);
    // Cut to the picture, so that a label reaching over the edge does not lead to pixels outside
    // it.
    const QRect area = label.shownBounds().toAlignedRect() & with.rect();
    std::vector<QPoint> covered;
    QPoint fullest;
    int largest = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb a = with.pixel(x, y), b = without.pixel(x, y);
            const int change =
                std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
            if (change == 0)
                continue;
            covered.emplace_back(x, y);
            // Glyph edges are blended with the art, so the pixel that changed most carries the
            // purest text colour. With changes of 40, 600 and 310, the second is taken.
            if (change > largest)
                largest = change, fullest = {x, y};
        }
    double worst = INFINITY;
    // The text colour comes from the picture with the label, the art under each point from the one
    // without.
    for (const QPoint& point : covered)
        worst = std::min(worst, contrast(with.pixel(fullest), without.pixel(point)));
    return worst;
}

class Calendar : public Scenario {
protected:
    void openOnThe15th() {
        server.edit([](sandbox::World& world) {
            world.switches.fixedTime = QDateTime({2031, 3, 15}, {12, 0}).toMSecsSinceEpoch();
        });
        enterWorld();
        tap("签到");
    }

    // Cells are counted from 0, so the 15th is "#14".
    static QString cell(int day) { return QString("MonthRewardItemRender#%1").arg(day - 1); }
    // An empty result means that the picture is not shown, which lets a test assert that a day has
    // no stamp.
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
    // A claimed day can still be tapped and sends a second request, yet the bag gains the 3 only
    // once and ends at 8.
    tap("getMonthBtn");
    EXPECT_EQ(sent(CG_MONTH_PRIZE_REQUEST).size(), 2u) << "refusing is the server's business";
    asPlayer([](sandbox::Call& call) { EXPECT_EQ(itemCount(call, RUM), 5 + 3); });
}

TEST_F(Calendar, EveryDayOfALongMonthHasAPrize) {
    openOnThe15th();
    // The plain background is what a day without a prize shows, as day 3 does in the next test.
    for (int day = 1; day <= 31; ++day)
        EXPECT_NE(pictureOf(day, "rewardIcon"), QString(MonthConfig::background)) << "day " << day;
}

TEST_F(Calendar, ANewMonthLeavesNothingOfTheOldOneInItsCells) {
    openOnThe15th();
    // The 7th is past in the old month and therefore carries a filter. Without one here, the check
    // below that it is no longer greyed would prove nothing.
    ASSERT_FALSE(find(cell(7)).filters().empty());
    // Seven days replace thirty-one, with the 1st as today. Day 1 has card type 3 and gets the
    // general treasure picture, day 2 has type 9 and gets the small card of its id, and day 3 has
    // no prize and falls back to the background.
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

TEST_F(Calendar, DayNumbersStandOutFromTheirCells) {
    // The least contrast that the accessibility guidelines ask of text, also in a past day, which is faded whole.
    constexpr double LEAST = 4.5;
    openOnThe15th();
    tap("getMonthBtn");
    tap("签到"); // The 15th now carries the claimed stamp under its number.
    for (int day = 1; day <= count("MonthRewardItemRender"); ++day)
        EXPECT_GE(contrastOnScreen(find<Label>(cell(day) + " > dayLable")), LEAST) << "day " << day;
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
    // The claim is answered with a calendar list that holds no days, in place of the usual reply.
    // The calendar must stay open, so that its close button can still be tapped and lead home.
    server.replace(CG_MONTH_PRIZE_REQUEST,
                   [](sandbox::Call& call) { call.send(GC_MONTH_PRIZE_LIST, 3, 15, false, {}); });
    tap("getMonthBtn", 2 * PAUSE);
    tap("btnClose1");
    EXPECT_TRUE(shows("MainLayer"));
}

} // namespace
} // namespace brisko::test
