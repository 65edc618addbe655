/*
 * Drives the lineup screen by taps against the sandbox server and checks three things: the
 * requests sent, the texts shown and what the server kept. Expected ids are read from the server
 * rather than written down, so they follow the sandbox's data. Opening and selecting slots comes
 * first, then the pickers for heroes and equipment, the rest of a fallen hero, the limit on slots
 * and the view of another player's lineup. Requests add up over a test, so later counts include
 * the earlier ones.
 */
#include "components/popUps/CountedMask.h"
#include "model/ids/CardTypes.h"
#include "model/records/LineupRecords.h"
#include "net/CardMessages.h"
#include "net/LineupMessages.h"
#include "platform/input/Gestures.h"
#include "sandbox/lineup.h"
#include "sandbox/npcs.h"
#include "tests/scenario/Scenario.h"
#include "view/lineup/ArrayLayer.h"
#include "view/lineup/ArrayView.h"

namespace brisko::test {
namespace {

using sandbox::Call;

// Slots and tiles are addressed by their position on the screen, counted from zero, and the same
// index finds the slot in the sandbox's places.
class LineupScreen : public Scenario {
protected:
    void open() {
        enterWorld();
        tap("mainFunc > 阵容");
    }

    static void tapSlot(int index) { tap(slot(index)); }
    static QString slot(int index) { return QString("petList > ImageButtonItemRender#%1").arg(index); }
    static QString tile(int index) { return QString("ArrayEquipmentItemRender#%1").arg(index); }

    // Returns a copy, taken inside the call, so it shows the slot as it was then. Ask again after
    // an operation to see its effect.
    sandbox::LineupSlot onServer(int index) {
        sandbox::LineupSlot kept;
        asPlayer([&](Call& call) { kept = call.state<sandbox::Lineup>().places.at(index); });
        return kept;
    }

    // The slot indexes in the order of the requests, repeats included, with the user id dropped.
    std::vector<int> slotsAskedFor() {
        std::vector<int> asked;
        for (const auto& [index, userId] : sent(CG_QUERY_LINEUP_CLIENT_INFO))
            asked.push_back(index);
        return asked;
    }

    // The rest is counted from the server's clock, so 0 means that it ends at once. Call it before
    // the screen asks for the slot, or the reply will not tell of the fall.
    void fellFirstHero(int restMs) {
        const Long hero = onServer(0).hero;
        asPlayer([&](Call& call) { ownedCard(call, hero).fallenUntil = call.world.now() + restMs; });
    }
};

TEST_F(LineupScreen, OpensOnTheSlotTappedAtHomeAndAsksOnlyForOtherSlots) {
    enterWorld();
    tap("武将栏#2");
    EXPECT_TRUE(textOf("cardpic").contains("曙光号"));
    tapSlot(2);
    tapSlot(0);
    // Slot 2 is asked for on opening. Tapping it again adds nothing, and slot 0 adds the second
    // request.
    EXPECT_EQ(slotsAskedFor(), (std::vector{2, 0}));
    EXPECT_TRUE(textOf("cardpic").contains("极光女王希尔达"));
    EXPECT_EQ(textOf(tile(0)), "镇海重炮");
    asPlayer([](Call& call) { EXPECT_EQ(textOf("groupvit").toInt(), lineupTotals(call).health); });
    shot("lineup");

    // Two steps lead from one end to the other: left is off at the start, both are on in between,
    // and right is off at the end.
    EXPECT_FALSE(enabled("left"));
    tap("right");
    EXPECT_TRUE(enabled("left") && enabled("right"));
    tap("right");
    EXPECT_FALSE(enabled("right"));
}

TEST_F(LineupScreen, FillsAnEmptySlotFromALaterPageOfThePicker) {
    asPlayer([](Call& call) { grantCard(call, 1001); });
    open();
    tapSlot(5);
    EXPECT_FALSE(shows("cardpic"));
    shot("lineup-empty");
    tap("heroPICBG");
    // Confirming without a choice must leave the picker open, since the next steps go on in it.
    tap("okRadio");
    ASSERT_TRUE(shows("arraybagpanel")) << "nothing was chosen";
    tap("radio#1");
    shot("lineup-picker");
    tap("more");
    // The second request starts from 11, so row 11, counted from zero, belongs to the later page.
    EXPECT_EQ(sent(CG_QUERY_CARD_ENTITY_LIST),
              (std::vector{std::tuple(0, Long(), List<int>{0}, 6), std::tuple(11, Long(), List<int>{0}, 6)}));
    EXPECT_FALSE(shows("more"));

    const QString name = textOf("itemname#11");
    tap("head#11");
    EXPECT_TRUE(textOf("cardinfo").contains(name));
    tap("cardinfo > select");
    tap("okRadio");
    // The server is read after the operation, so this compares the id sent with the hero that slot
    // 5 really holds. The choice made in the info panel counts, not the earlier radio#1.
    EXPECT_EQ(sent(CG_LINEUP_HERO_OPERATION), (std::vector{std::tuple(5, 0, onServer(5).hero)}));
    EXPECT_TRUE(textOf("cardpic").contains(name));
    EXPECT_FALSE(shows("heroPICBG"));
}

TEST_F(LineupScreen, ReplacesAHeroThroughItsInfoPanel) {
    open();
    tapSlot(1);
    tap("cardpic");
    // The hero is still the old one here; the same expression further down gives the new one.
    EXPECT_EQ(sent(CG_QUERY_CARD_ENTITY), (std::vector{std::tuple(List<Long>{onServer(1).hero})}));
    tap("change");
    EXPECT_FALSE(shows("cardinfopanel"));

    // Sorting fetches the list anew. The row chosen before it must not be sent by the confirmation
    // that follows, as it may now be another card.
    tap("radio#0");
    tap("changecardsRadio");
    tap("arraycardbagsort > ok");
    tap("okRadio");
    EXPECT_TRUE(sent(CG_LINEUP_HERO_OPERATION).empty()) << "a fresh list forgets the choice";

    tap("radio#1");
    tap("okRadio");
    EXPECT_EQ(sent(CG_LINEUP_HERO_OPERATION), (std::vector{std::tuple(1, 0, onServer(1).hero)}));
    EXPECT_TRUE(textOf("cardpic").contains("夜鸦号"));
}

TEST_F(LineupScreen, MovesAWeaponFromOneHeroToAnother) {
    open();
    // Both are noted before the weapon comes off, because the slot no longer tells its id
    // afterwards.
    const Long weapon = onServer(0).equipment[0];
    const int attack = textOf("groupatk").toInt();
    tap(tile(0));
    tap("remove");
    EXPECT_EQ(textOf(tile(0)), "");
    EXPECT_LT(textOf("groupatk").toInt(), attack);

    tapSlot(3);
    tap(tile(0));
    // Leaving the picker and coming back must not add a request or spoil the choice made next.
    tap("backRadio");
    tap(tile(0));
    tap("radio#0");
    tap("okRadio");
    // The middle number is 1 for taking the weapon off slot 0 and 0 for putting it on slot 3.
    EXPECT_EQ(sent(CG_LINEUP_EQUIPMENT_OPERATION), (std::vector{std::tuple(0, 1, weapon), std::tuple(3, 0, weapon)}));
    EXPECT_EQ(textOf(tile(0)), "镇海重炮");
    // The attack is the group's, so it returns to the old sum whichever hero wears the weapon.
    EXPECT_EQ(textOf("groupatk").toInt(), attack);
}

TEST_F(LineupScreen, SendsAWornCardToBeEnhancedAndSharesItsSortOrderWithTheOtherLists) {
    open();
    tapSlot(1);
    tap(tile(1));
    tap("changecardsRadio");
    tap("normalbagsortlvup");
    tap("arraycardbagsort > ok");
    EXPECT_EQ(sent(CG_SET_SELECT_POLICY).back(),
              std::tuple(List<bool>{false, false, true, false}, List<bool>(5, true), 6));
    // Opens the card's sheet in the picker and closes everything again, so that a sheet has been
    // used before the enhancing panel is tried.
    tap("head#0");
    tap("detail");
    tap("cardDetail > closeButton");
    tap("rightCloseButton");
    tap("backRadio");

    tapSlot(0);
    tap(tile(0));
    tap("enhance");
    EXPECT_TRUE(textOf("targetpic").contains("镇海重炮"));
    tap("targetpic");
    EXPECT_FALSE(shows("cardDetail")) << "the other panel's sheet is not this one's";
    tap("changeTarget");
    EXPECT_EQ(sent(CG_QUERY_CARD_ENTITY_LIST).back(), std::tuple(0, Long(), List<int>{EquipType::WEAPON}, 0));
    EXPECT_EQ(textOf("itemname#4"), "镇海重炮") << "the highest level comes last";
    tap("changecardsRadio");
    tap("targetsort > ok");
    // Nothing is picked in this dialog, yet it confirms the same five flags and the same 6 as the
    // picker did. Just the first list of flags differs.
    EXPECT_EQ(sent(CG_SET_SELECT_POLICY).back(),
              std::tuple(List<bool>{false, true, false, false}, List<bool>(5, true), 6));

    // Coming back through the menu must drop the old panels, and enhancing a hero must not find
    // the weapon's target list still open.
    tap("mainFunc > 阵容");
    EXPECT_FALSE(shows("cardinfopanel"));
    tap("cardpic");
    tap("enhance");
    EXPECT_TRUE(textOf("targetpic").contains("极光女王希尔达"));
    EXPECT_FALSE(shows("TargetBag"));

    goHome();
    tap("卡牌", 2 * PAUSE);
    EXPECT_EQ(textOf("count"), "40/999") << "the pickers' kinds must not stay in force";
    tap("head#1");
    const QString name = textOf("cardname");
    tap("enhance");
    EXPECT_EQ(textOf("targetpic > cardname"), name);
}

TEST_F(LineupScreen, RevivesAFallenHeroOnlyAfterTheCostIsAccepted) {
    // 3,723,000 ms are 3,723 seconds, or 3,600 + 120 + 3, which the label shows as 01:02:03.
    fellFirstHero(3'723'000);
    open();
    EXPECT_EQ(textOf("reflushLabel"), "休整中 01:02:03");
    EXPECT_TRUE(greyed(slot(0)));
    EXPECT_FALSE(greyed(slot(1)));
    shot("lineup-fallen");

    tap("fuhuo");
    EXPECT_TRUE(reads("10钻石"));
    tap(alert::CANCEL);
    EXPECT_TRUE(sent(CG_RESURRECT_HERO).empty());
    tap("fuhuo");
    tap(alert::OK);
    EXPECT_EQ(sent(CG_RESURRECT_HERO), (std::vector{std::tuple(onServer(0).hero)}));
    EXPECT_FALSE(shows("deadImage") || shows("fuhuoitem"));
    EXPECT_FALSE(greyed(slot(0)));
}

TEST_F(LineupScreen, AsksAgainWhenTheRestIsOverButOnlyWhileItIsShown) {
    fellFirstHero(2000);
    open();
    wait(2000);
    // One request on opening and one when the two seconds are over.
    EXPECT_EQ(slotsAskedFor().size(), 2U);
    // The replies below arrive while the screen is hidden, where they must neither ask for the
    // slot nor raise an alert.
    goHome(5000);
    fromServer([](Call& call) {
        call.send(GC_RESURRECT_HERO_RESULT, Long());
        call.send(GC_QUERY_RESURRECT_COST_RESPONSE, 10, Long());
    });
    EXPECT_EQ(slotsAskedFor().size(), 2U);
    EXPECT_FALSE(shows("Alert"));

    fellFirstHero(0);
    tap("mainFunc > 阵容");
    fromServer([](Call& call) {
        call.send(GC_LINEUP_CLIENT_INFO, share(HeroSlotClientInfo{.heroStatus = CardStatus::FALLEN}), INT_MAX, -1, 0,
                  share(GrowthInfoData{}));
    });
    // Two more than before: one for opening the screen again, one for the reply that calls the
    // hero fallen though no rest is left.
    EXPECT_EQ(slotsAskedFor().size(), 4U) << "fallen with no time left";
}

TEST_F(LineupScreen, ExplainsWhatAFurtherSlotNeedsUntilTheLimitIsReached) {
    open();
    tap("addslot");
    EXPECT_TRUE(reads("达到2级"));
    tap(alert::OK);

    fromServer([](Call& call) { call.role().level = 20; });
    tap("addslot");
    EXPECT_FALSE(shows("Alert"));
    EXPECT_EQ(count("petList > ImageButtonItemRender"), 7);

    // Sent unasked, with a 2 that the two icons already reach, so the button for a further slot
    // goes.
    fromServer([](Call& call) { call.send(GC_LINEUP_SMALL_ICONS, List<QString>{"1001", ""}, 2, List<int>{}); });
    EXPECT_FALSE(shows("addslot"));

    fromServer([](Call& call) { call.send(GC_QUERY_HERO_SLOT_EXPAND_INFO_RESPONSE, 20, 8, 7); });
    EXPECT_TRUE(reads("8位好友"));
    tap(alert::ADD_FRIEND);
    EXPECT_TRUE(shows("FriendLayer"));
}

TEST_F(LineupScreen, AnotherPlayersLineupIsOnlyToBeLookedAt) {
    enterWorld();
    sandbox::Npc other;
    asPlayer([&](Call& call) { other = npcs(call).back(); });
    auto& host = find<Group>("MainLayer");
    auto* mask = host.add<CountedMask>();
    auto* viewer = host.add<ArrayView>({.name = "arrayView", .visible = false});
    // The viewer is put together by hand here, and it has to show and hide this mask along with
    // itself.
    viewer->setContainer(mask);

    viewer->show(other.userId(), "<b>黑&潮</b>");
    wait();
    EXPECT_EQ(textOf("txtname"), "<b>黑&潮</b>");
    EXPECT_TRUE(mask->visible());
    shot("lineup-viewer");
    tap("arrayView > 武将栏#1");
    tap("arrayView > 武将栏#1");
    gestures::tap(find(tile(0)).shownBounds().center());
    wait();
    const auto query = [&](int index) { return std::tuple(index, other.userId()); };
    // Unlike the player's own screen, the viewer asks again when the same slot is tapped twice.
    // Each request carries the other player's id.
    EXPECT_EQ(sent(CG_QUERY_LINEUP_CLIENT_INFO), (std::vector{query(0), query(1), query(1)}));
    EXPECT_TRUE(sent(CG_QUERY_CARD_ENTITY).empty());
    // The viewer and the player's screen keep separate indexes: slot 1 was chosen in the viewer,
    // and the player's stays at 0.
    EXPECT_EQ(ArrayLayer::instance().curIndex, 0);

    tap("arrayView > closeButton");
    EXPECT_FALSE(viewer->visible() || mask->visible());
    tap("mainFunc > 阵容");
    EXPECT_EQ(viewer->curIndex, 1) << "the player's own slot is not the viewer's business";
}

} // namespace
} // namespace brisko::test
