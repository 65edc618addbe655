/*
 * Follows treasures from their pieces to the finished card: looking up who holds a missing piece,
 * raiding for it, joining the pieces and waiting out or skipping the countdown. The fixture opens
 * the screen or goes straight to the list of holders, and the tests compare the recorded requests
 * with what is shown. Treasures are addressed by their position in the strip, starting at 0. Other
 * tests push server messages directly to check the layout of pieces and replies that come unasked.
 */
#include "framework/ui/containers/DataGroup.h"
#include "framework/ui/controls/Button.h"
#include "model/records/AdventureRecords.h"
#include "model/records/SocialRecords.h"
#include "net/CardMessages.h"
#include "net/ItemMessages.h"
#include "net/TreasureMessages.h"
#include "sandbox/treasure.h"
#include "tests/scenario/Battles.h"
#include "tests/scenario/Scenario.h"
#include "view/treasure/TreasureLayer.h"

#include <gmock/gmock.h>

namespace brisko::test {
namespace {

using sandbox::Call;
using testing::ElementsAre;
using testing::FieldsAre;

// The piece in the third slot of the second treasure, which the player lacks at the start.
constexpr int MISSING_PIECE = 22053;
// The first player in the list of holders, at whom itemBuy#0 is aimed.
const Long HOLDER = Long::fromValue(5);

class Treasures : public Scenario {
protected:
    void openTreasures() {
        enterWorld();
        tap("秘宝");
    }
    void openHoldersOfTheMissingPiece() {
        openTreasures();
        tap("星辰罗盘");
        shot("treasure-missing");
        tap("pieceIcon#2");
        shot("treasure-piece");
        tap("btnBattle2");
    }
    // Needs at least one earlier request, which opening the screen provides.
    int lastAsked() { return std::get<0>(sent(CG_QUERY_TREASURE_INFO).back()); }
    static int marked() { return find<DataGroup>("names").selectedIndex(); }
};

// Seconds are cut off and not rounded, so 1,500 ms read as 00:01. Hours run on past a day, so
// 360,000,000 ms give 100:00:00, and a time that is up gives an empty text. 3,723,000 ms are 1
// hour, 2 minutes and 3 seconds.
TEST(TreasureCountdown, ShowsHoursOnlyWhenThereAreAny) {
    for (const auto& [ms, text] : {std::pair{3'723'000, "01:02:03"},
                                   {3'600'000, "01:00:00"},
                                   {125'000, "02:05"},
                                   {1'500, "00:01"},
                                   {360'000'000, "100:00:00"},
                                   {0, ""},
                                   {-1, ""}})
        EXPECT_EQ(TreasureLayer::formatTimeLeft(ms), text);
}

TEST_F(Treasures, APlunderedPieceCompletesATreasureThatBecomesACard) {
    openHoldersOfTheMissingPiece();
    shot("treasure-holders");
    EXPECT_THAT(sent(CG_ITEM_DETAIL), ElementsAre(FieldsAre(MISSING_PIECE)));
    EXPECT_THAT(sent(CG_QUERY_TREASURE_RAID_LIST), ElementsAre(FieldsAre(MISSING_PIECE)));
    EXPECT_EQ(textOf("pieceNum"), "持有碎片：0");
    EXPECT_EQ(textOf("pieceNamelbl"), "星辰罗盘碎片·三");
    // With a piece missing, the button for joining must not be offered.
    EXPECT_FALSE(shows("btnCompound"));

    tap("itemBuy#0");
    fightToResult();
    shot("treasure-loot");
    EXPECT_THAT(sent(CG_TREASURE_RAID), ElementsAre(FieldsAre(HOLDER, MISSING_PIECE)));
    tap("btnOK");
    tap("plunderPanel > btnClose2");
    shot("treasure-piece-won");
    EXPECT_EQ(textOf("pieceNum"), "持有碎片：1");
    tap("bt_Close");
    shot("treasure-ready");
    // Position 0 is asked for on entry and position 1 when the treasure is chosen. The two further
    // requests for it fall between the raid and the return from the piece, and bring the new
    // count.
    EXPECT_THAT(sent(CG_QUERY_TREASURE_INFO), ElementsAre(FieldsAre(0), FieldsAre(1), FieldsAre(1), FieldsAre(1)));
    EXPECT_EQ(textOf("enNum#2"), "1");

    tap("btnCompound");
    shot("treasure-joining");
    EXPECT_EQ(textOf("compoundTimerLabel"), "10:00");
    // Finishes the ten minutes at once, and the card appears without waiting.
    tap("btnCompleteCompound");
    shot("treasure-card");
    EXPECT_THAT(sent(CG_TREASURE_COMPLETE_COMPOUND), ElementsAre(FieldsAre(1)));
    EXPECT_TRUE(textOf("picdesc").contains("星辰罗盘"));
    tap("picdesc > closeButton");
    EXPECT_TRUE(shows("hint") && !shows("timerGroup") && !shows("btnCompound"));
}

TEST_F(Treasures, TheEndOfTheCountdownAsksOnceForTheTreasure) {
    openTreasures();
    shot("treasure");
    tap("btnCompound");
    EXPECT_FALSE(shows("btnCompound"));
    // The sandbox's clock is fixed and does not follow the client's waiting. It is moved on by the
    // full 30 seconds beforehand, so the treasure is finished when the client asks at zero.
    server.edit([](sandbox::World& world) { *world.switches.fixedTime += 30'000; });
    wait(29'000);
    EXPECT_EQ(textOf("compoundTimerLabel"), "00:01");
    EXPECT_EQ(sent(CG_QUERY_TREASURE_INFO).size(), 1u);
    wait(1'000);
    EXPECT_TRUE(reads("获得长明船灯") && !shows("timerGroup"));
    wait(5'000);
    // The extra 5 seconds show that an expired countdown does not go on asking.
    EXPECT_EQ(sent(CG_QUERY_TREASURE_INFO).size(), 2u);
}

TEST_F(Treasures, AProtectedPlayerIsAskedFirstAndAnEmptyHoldCanBeRaidedAgain) {
    asPlayer([](Call& call) {
        // An hour of protection makes the client ask before a raid, because attacking is a matter
        // for confirmation while it lasts.
        call.role().protectedUntil = call.world.now() + 3'600'000;
        // Sets the plunders already won so that the coming raid ends with an empty hold.
        call.state<sandbox::Hoard>().plundersWon = 2;
    });
    openHoldersOfTheMissingPiece();
    tap("itemBuy#0");
    tap(alert::CANCEL);
    EXPECT_TRUE(sent(CG_TREASURE_RAID).empty());
    tap("itemBuy#0");
    tap(alert::GO_AHEAD);
    fightToResult();
    shot("treasure-empty-hold");
    // Raids the same holder for the same piece straight from the result, this time without a
    // question in between.
    tap("btnFight");
    finishBattle();
    EXPECT_THAT(sent(CG_TREASURE_RAID),
                ElementsAre(FieldsAre(HOLDER, MISSING_PIECE), FieldsAre(HOLDER, MISSING_PIECE)));

    // From here on the server knows of no holders, so refreshing has to replace the rows with the
    // notice.
    server.replace(CG_QUERY_TREASURE_RAID_LIST,
                   [](Call& call) { call.send(GC_QUERY_TREASURE_RAID_LIST_RESPONSE, {}); });
    tap("btnRefresh");
    shot("treasure-nobody");
    EXPECT_TRUE(shows("nobody") && !shows("itemBuy"));
}

TEST_F(Treasures, TheStripScrollsKeepsItsMarkAndStartsAfreshAtEachVisit) {
    openTreasures();
    EXPECT_FALSE(enabled("left"));
    for (int step = 0; step < 3; ++step)
        tap("right");
    EXPECT_TRUE(enabled("left") && !enabled("right"));
    tap("蛟鳞宝盾");
    shot("treasure-five");
    EXPECT_EQ(lastAsked(), 3);
    // New names arrive while the fourth treasure is marked. The mark stays at 3, and the tag in a
    // name is shown literally on the button and escaped in the tool tip.
    fromServer([](Call& call) { call.send(GC_TREASURE_NAME_LIST, {"甲", "<b>乙</b>", "丙", "丁", "戊"}); });
    EXPECT_TRUE(shows("<b>乙</b>"));
    EXPECT_EQ(find<Button>("names > ButtonItemRender#1").toolTip().entries(), QStringList{"&lt;b&gt;乙&lt;/b&gt;"});
    EXPECT_EQ(marked(), 3);

    goHome();
    tap("秘宝");
    EXPECT_EQ(marked(), 0);
    EXPECT_TRUE(enabled("right"));
    tap("btnCompound");
    // Shows that the choice itself went back to the first treasure, and not just the mark in the
    // strip.
    EXPECT_THAT(sent(CG_TREASURE_COMPOUND), ElementsAre(FieldsAre(0)));
}

TEST_F(Treasures, AVisitThatFindsThePlunderListOpenAsksOnlyForTheFirstTreasure) {
    openHoldersOfTheMissingPiece();
    goHome();
    tap("秘宝");
    // The second visit adds a single request, for position 0; the treasure chosen earlier is not
    // asked for again.
    EXPECT_THAT(sent(CG_QUERY_TREASURE_INFO), ElementsAre(FieldsAre(0), FieldsAre(1), FieldsAre(0)));
    EXPECT_FALSE(shows("treasureInfo") || shows("plunderPanel"));
}

TEST_F(Treasures, PiecesTakeTheSlotsForTheirNumber) {
    // Six places in a ring, with p0 and p3 opposite each other. Two pieces take such a pair, and
    // three take every other place.
    const QPointF p0{248, 286}, p1{405, 380}, p2{406, 568}, p3{249, 655}, p4{89, 568}, p5{89, 379};
    // Eight pieces come first because six places have to suffice for them. The smaller numbers
    // that follow also show that cells left from a longer list are removed.
    const std::vector<std::pair<int, std::vector<QPointF>>> cases{
        {8, {p0, p1, p2, p3, p4, p5}}, {1, {p0}}, {0, {}}, {2, {p0, p3}}, {3, {p0, p2, p4}}, {4, {p1, p2, p4, p5}},
        {5, {p0, p1, p2, p4, p5}}};
    openTreasures();
    for (const auto& [pieces, expected] : cases) {
        const List<PieceClientInfoData> list(pieces, share(PieceClientInfoData{1, "22041", 1}));
        fromServer([&](Call& call) {
            call.send(GC_QUERY_TREASURE_INFO_RESPONSE, 0, share(TreasureTemplateClientInfo{.pieceClientInfo = list}));
        });
        std::vector<QPointF> places;
        for (const DisplayObject* cell : drive::findAll("TreasureItemRender"))
            places.emplace_back(cell->x(), cell->y());
        EXPECT_EQ(places, expected) << pieces;
    }
}

TEST_F(Treasures, RepliesThatNobodyAskedForDoNoHarm) {
    openTreasures();
    // The card, the piece and the list of holders were not requested, so no panel may open and no
    // further request may go out.
    fromServer([](Call& call) {
        call.send(GC_CARD_ENTITY_CLIENT_INFO, {}, {}, {});
        call.send(GC_ITEM_DETAIL, "碎片", "", "22041");
        call.send(GC_QUERY_TREASURE_RAID_LIST_RESPONSE, {share(FriendSimpleInfoEntity{HOLDER, "某人", 1})});
    });
    EXPECT_FALSE(shows("picdesc") || shows("treasureInfo"));
    EXPECT_EQ(sent(CG_QUERY_TREASURE_INFO).size(), 1u);
}

TEST_F(Treasures, BothTruceButtonsOfferProtection) {
    openTreasures();
    for (const char* button : {"btnNoBattle", "btnTruceFlag"}) {
        tap(button);
        // Closes the offer so that the next button can be reached.
        tap("itemUseAlert > CloseButton");
    }
    EXPECT_EQ(sent(CG_AVOID_WAR).size(), 2u);
}

} // namespace
} // namespace brisko::test
