/*
 * Feeds hand-written JSON to BattleReport::decode() and checks what becomes of sides, drops,
 * actions and malformed parts. The helpers build the outer array, [[type, own side, other side],
 * result, rounds], so that a test spells out just the part it is about. The other side is the same
 * empty one throughout.
 */
#include "model/records/CardRecords.h"
#include "model/records/ShopRecords.h"
#include "view/battle/BattleReport.h"

#include <gmock/gmock.h>

namespace brisko {
namespace {

using testing::ElementsAre;

// A side is its units, name, level, attack, defence and greatest HP, in this order.
const QString NOBODY = R"([[], "", 1, 0, 0, 0])";

BattleReport decode(const QString& type, const QString& ownSide, const QString& result,
                    const QString& rounds = "null") {
    // One call fills in all five values in a single pass, so a percent sign within a value is not
    // replaced in turn.
    return BattleReport::decode(QString("[[%1, %2, %3], %4, %5]").arg(type, ownSide, NOBODY, result, rounds));
}

// The drops are the result's field "8".
BattleReport withDrops(const QString& drops) {
    return decode("0", NOBODY, R"({"8": )" + drops + "}");
}

TEST(BattleReport, RowsKeepTheOrderOfTheUnitsAndTablesTheirSlots) {
    const BattleReport report = decode("2", R"([[
        {"2": 4, "3": "甲", "5": 11, "6": 500, "101": 70, "102": 30, "103": 1, "104": "yes"},
        {"2": 1, "3": "乙", "5": 12, "6": 0, "101": 70, "104": true},
        {"2": 4, "3": "丙", "5": 13, "6": 200, "103": ""},
        {"2": 9, "5": 14, "6": 1}, {"2": -1, "5": 15, "6": 1}], "我", 12, 140, 60, 700])",
                                       "{}");

    const SideInfo& side = report.record.selfInfo;
    // 甲 and 丙 both claim slot 4, and the later one wins: photo 13 and HP 200. The slots 9 and -1
    // lie outside the nine and are ignored. An empty slot has photo -1 and HP 0.
    EXPECT_THAT(side.photo, ElementsAre(-1, 12, -1, -1, 13, -1, -1, -1, -1));
    EXPECT_THAT(side.HP, ElementsAre(0, 0, 0, 0, 200, 0, 0, 0, 0));
    EXPECT_EQ(std::tie(side.name, side.attack, side.defence, side.maxHP), std::tuple("我", 140, 60, 700));
    EXPECT_EQ(report.own.level, 12);

    const auto row = [&](std::size_t i) {
        const ReportRow& r = *report.own.rows.at(i);
        return std::tuple(r.name, r.photo, r.attack, r.isWin, r.isDead);
    };
    EXPECT_EQ(row(0), std::tuple("甲", 11, 70, true, false));
    // The second unit gets a blank row instead of none, so that the third keeps its place.
    EXPECT_EQ(row(1), std::tuple("", 0, 0, false, false));
    EXPECT_EQ(row(2), std::tuple("丙", 13, 0, false, true));
}

TEST(BattleReport, OnlyAFirstDropOfAKnownKindCounts) {
    // In the last list a known kind follows an unknown one and still does not count, since the
    // first drop decides.
    for (const char* drops : {"null", "[]", R"([{"1": 4}, {"1": 1}])"})
        EXPECT_EQ(withDrops(drops).record.result, BattleRecord::WITHOUT_DROP) << drops;

    // Kind 3 becomes a bag item, whose icon number 41 is kept as text. The second drop is ignored.
    const BattleReport report = withDrops(R"([{"1": 3, "6": "海图", "8": 41}, {"1": 1}])");
    const BagItemInfo& item = *std::get<Shared<BagItemInfo>>(report.summary->dropinfo);
    EXPECT_EQ(std::tie(item.itemName, item.bigItemIcon), std::tuple("海图", "41"));
    EXPECT_EQ(report.record.result, BattleRecord::WITH_DROP);
}

TEST(BattleReport, ADroppedCardsBonusFollowsItsEquipmentType) {
    // The types 0, 1 and 2 take the fields "11", "12" and "13". Any other type, here 3, falls back
    // to "11", which is 300.
    for (const auto& [equipType, bonus] : {std::pair{0, 300}, {1, 40}, {2, 25}, {3, 300}}) {
        const auto report = withDrops(QString(R"([{"1": 2, "5": %1, "11": 300, "12": 40, "13": 25}])").arg(equipType));
        EXPECT_EQ(std::get<Shared<CardEntityClientInfo>>(report.summary->dropinfo)->additionalValue, bonus);
    }
}

TEST(BattleReport, ActionsBecomeSteps) {
    // An action is a pair of lists, those who act and those who are acted on. Field "15" gives the
    // sign of "16": 1 with 250 is a loss of 250, and 0 a gain.
    const BattleReport report = decode("4", NOBODY, "{}", R"([[
        [[{"1": 0, "2": 3, "12": 10001}], [{"1": 1, "12": 10017, "15": 1, "16": 250}, {"1": 1, "15": 1, "16": 9}]],
        [[{"1": 0, "2": 1}], [{"1": 0, "15": 0, "16": 250}]],
        [[], []]], [
        [[{"1": 2, "12": 10032}], [{"1": 0, "2": 5, "15": 1, "16": 1e30}, {"1": 1, "16": 40, "12": 10023}]]]])");

    // The second target's loss of 9 leaves no trace in the step.
    const BattleAction strike{
        .isMyTurn = true, .skillBoss = 10017, .petIndex = 3, .skillSelf = 10001, .bossDamage = -250, .needMove = true};
    const BattleAction heal{.isMyTurn = true, .petIndex = 1, .bossDamage = 250};
    // A loss of 1e30 does not fit an int and stops at INT_MIN, and 40 without a field "15" counts
    // as 0.
    const BattleAction answer{.skillBoss = 10032, .pets = {{true, 5, INT_MIN, 0}, {false, 0, 0, 10023}}};
    // The first round has three actions but two steps, because the empty action is dropped.
    EXPECT_EQ(report.record.round, (BattleRounds{{strike, heal}, {answer}}));
    EXPECT_TRUE(report.summary->isBoss);
}

TEST(BattleReport, TellsWhatIsLeftOfAMalformedReport) {
    // None of these has the outer shape, so there is neither a summary nor a type.
    for (const char* text : {"", "{}", "[1, 2, 3]", "[[0], []]"})
        EXPECT_FALSE(BattleReport::decode(text).summary || BattleReport::decode(text).type) << text;

    // The types 7, null and 5 are not accepted, and neither is a side without its fields. The
    // result can still be read, so the player learns whether the battle was won.
    for (const BattleReport& report : {decode("7", NOBODY, R"({"2": 1})"), decode("null", NOBODY, R"({"2": 1})"),
                                       decode("5", NOBODY, R"({"2": 1})"), decode("0", "[[]]", R"({"2": 1})")}) {
        EXPECT_FALSE(report.type);
        EXPECT_TRUE(report.summary && report.summary->isWin);
    }
}

} // namespace
} // namespace brisko
