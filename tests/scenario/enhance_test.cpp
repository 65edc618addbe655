/*
 * Plays the three pages for improving a card: feeding it other cards, evolving it with materials,
 * and rerolling its skill. Each follows the same path: choose a main card, add what is to be used
 * up, get a preview from the server, confirm, and watch a timed show that ends in the result.
 * Preview and confirmation are the same message, told apart by a last argument of 0 or 1. The
 * shows are checked against a clock started by timedTap(), so the moments asked for in a test have
 * to rise. Other tests hold answers back to see that a page which was reset or left ignores them.
 */
#include "framework/ui/controls/CheckBox.h"
#include "framework/ui/controls/Label.h"
#include "model/locale/LocaleManager.h"
#include "net/CardMessages.h"
#include "platform/input/Gestures.h"
#include "sandbox/cards.h"
#include "tests/scenario/Scenario.h"
#include "tests/support/HeldHttp.h"
#include "view/cardupgrade/CardXiLian.h"

#include <gmock/gmock.h>

namespace brisko::test {
namespace {

using sandbox::Call;
using sandbox::Card;
using testing::ElementsAre;
using testing::IsEmpty;
using Ids = List<Long>;

// Models that serve as main cards here: three heroes, then two pieces of equipment. The deckhand
// is also fed to others.
constexpr int DECKHAND = 1001, QUEEN = 1004, STRATEGIST = 1007, CUTLASS = 2001, CANNON = 2004;
// The first three are put into evolutions, with the conch as the auxiliary card. The last two are
// assist cards for a reroll, offered under "red" and "blue".
constexpr int PEARL = 3001, CORAL = 3002, CONCH = 3003, SCROLL = 3004, BOOK = 3005;

// Names a card by its place in the list given to openWith(), counted from 1.
constexpr Long id(std::uint32_t serial) {
    return {0, serial};
}

class Upgrading : public Scenario {
protected:
    /// Opens the enhance screen for a player who has just these cards, with ids that count from 1.
    void openWith(std::vector<Card> cards) {
        // The player has to be in the world before the cards can be set, and the cards have to be
        // set before the tap, because the screen's pickers are filled from them.
        enterWorld();
        for (std::uint32_t i = 0; i < cards.size(); ++i)
            cards[i].id = id(i + 1);
        asPlayer([&](Call& call) { call.state<sandbox::Cards>().owned = cards; });
        tap("强化");
    }
    // Changes the gold while the screen stays open, so that a test can move the limit between two
    // taps.
    void setGold(int gold) {
        fromServer([gold](Call& call) { call.role().gold = gold; });
    }
    static void chooseFirstCard(const QString& opener) {
        tap(opener);
        tap("radio#0");
        tap("okRadio");
    }
    static qsizetype timesHeard(const QString& sound) { return soundsPlayed().filter(sound).size(); }
    /// Less than any step of the cards' shows, so that a look this far before or after one sees the right side of it.
    static constexpr Milliseconds A_MOMENT = 100;
    /// Taps what sets off a show, and starts the clock that waitSinceTimedTap() reads.
    void timedTap(const QString& query, Milliseconds pause) {
        // The clock is read before the tap, so the tap's own pause counts as part of the show.
        tappedAt_ = Clock::now();
        tap(query, pause);
    }
    // Waits only for what is left of the moment. After a tap with a pause of 400, asking for 1200
    // waits 800 or less, so time spent on shots and checks does not add up.
    void waitSinceTimedTap(Milliseconds moment) const { wait(tappedAt_ + moment - Clock::now()); }
    // Taps a bare spot and no control, as a player does to skip or close a show.
    static void tapScreen() {
        gestures::tap({150, 300});
        wait();
    }
    static void dismissAlert(const QString& entry) {
        EXPECT_TRUE(reads(tr(entry)));
        tap(alert::OK);
    }
    /// Taps, and lets the answer arrive only after `meanwhile`.
    static void tapWithLateAnswer(const QString& query, const std::function<void()>& meanwhile) {
        {
            HeldHttp slow;
            // The short pause lets the request go out; its answer stays held while meanwhile()
            // changes the page. pass(0) then releases the first request held, which is the one
            // made by this tap.
            tap(query, 100);
            meanwhile();
            slow.pass(0);
        }
        wait();
    }

private:
    // Set by timedTap(), which has to come before any waitSinceTimedTap().
    Milliseconds tappedAt_ = 0;
};

class Feeding : public Upgrading {
protected:
    /// The queen as the target, and the sacrifice picker on so many deckhands. Each gives 200 and costs 700.
    void openSacrifices(int deckhands) {
        // Makes one card more than asked for and then turns the first into the queen. With 3
        // deckhands, the queen is id(1) and they are id(2) to id(4).
        std::vector<Card> cards(deckhands + 1, Card{.modelId = DECKHAND});
        cards[0] = {.modelId = QUEEN, .level = 10, .exp = 500, .growth = 3};
        openWith(cards);
        chooseFirstCard("selectherobt");
        tap("sacrificebg");
    }
    static QString box(int row) { return QString("checkboxitem#%1").arg(row); }
    static bool ticked(const QString& query) { return find<CheckBox>(query).selected(); }

    // The card's show after a feeding. With a new level its bar runs full after a short pause and the level emblem
    // rises; without one the bar runs to its new width. Then the banner lands and the rays spread.
    static constexpr Milliseconds BAR_TO_FULL = 200 + 1000;
    static constexpr Milliseconds EMBLEM_RISE = 1500;
    static constexpr Milliseconds BAR_TO_NEW = 1000;
    // This and RAYS_SPREAD both count from the end of the bar or the emblem, not from each other.
    // After a new level the banner has landed at 1200 + 1500 + 300 = 3000 ms and the rays are out
    // at 4300 ms.
    static constexpr Milliseconds BANNER_LANDS = 300;
    static constexpr Milliseconds RAYS_SPREAD = 1600;
};

TEST_F(Feeding, RaisesALevelFromPreviewToResult) {
    openWith({{.modelId = QUEEN, .level = 10, .exp = 500, .growth = 3},
              {.modelId = DECKHAND},
              {.modelId = STRATEGIST, .level = 2},
              {.modelId = CUTLASS}});
    shot("enhance-kinds");
    tap("selectherobt");
    EXPECT_THAT(sent(CG_QUERY_CARD_ENTITY_LIST), ElementsAre(std::tuple(0, Long(), List<int>{0}, 0)));
    // With no row chosen, "okRadio" must leave the picker open, or the next tap would find no row.
    tap("okRadio");
    tap("radio#0");
    shot("enhance-targets");
    tap("okRadio");
    EXPECT_EQ(sent(CG_MAIN_CARD_SACRIFICE_GUIDE).size(), 1u);
    EXPECT_EQ(textOf("tipscontent"), tr("EnhanceLayer.tipssacrifice"));
    EXPECT_EQ(textOf("sacrificeType"), "早成型");
    shot("enhance-target");

    tap("sacrificebg");
    tap(box(1));
    tap(box(0));
    EXPECT_EQ(textOf("wholecost"), "1400");
    shot("enhance-sacrifices");
    tap("okCheckbox");
    // The deckhand gives 200 and the strategist, being of level 2, the other 700. These 900 cover
    // the 500 still needed, so level 10 becomes 11.
    EXPECT_EQ(textOf("needexp") + ' ' + textOf("offerexp") + ' ' + textOf("cost"), "500 900 1400");
    shot("enhance-preview");

    timedTap("okbutton", 400);
    const Ids fed{id(3), id(2)};
    // The preview and the feeding carry the same cards in the same order; only the last argument
    // differs.
    EXPECT_THAT(sent(CG_CARD_SACRIFICE), ElementsAre(std::tuple(id(1), fed, 0), std::tuple(id(1), fed, 1)));
    shot("feeding-1");
    // A tap during the show must neither skip nor close it: the toolbar stays away and the level
    // is still the old one, since the bar has not run full.
    tapScreen();
    EXPECT_FALSE(shows("toolbargroup"));
    EXPECT_EQ(textOf("cardlv"), "LV:10");
    waitSinceTimedTap(BAR_TO_FULL + EMBLEM_RISE / 2);
    shot("feeding-2");
    EXPECT_TRUE(shows("levelup"));
    EXPECT_EQ(textOf("cardlv"), "LV:11");
    // Checks just before and then after the banner's moment, at 2600 and 3000 ms, so a show that
    // runs too fast or too slow fails.
    waitSinceTimedTap(BAR_TO_FULL + EMBLEM_RISE - A_MOMENT);
    EXPECT_FALSE(shows("enhanceOver"));
    waitSinceTimedTap(BAR_TO_FULL + EMBLEM_RISE + BANNER_LANDS);
    shot("feeding-3");
    EXPECT_TRUE(shows("enhanceOver"));
    waitSinceTimedTap(BAR_TO_FULL + EMBLEM_RISE + RAYS_SPREAD);
    shot("feeding-4");
    for (const char* sound : {"enhanceZhaPai", "enhanceLevelUp", "enhanceOver"})
        EXPECT_EQ(timesHeard(sound), 1) << sound;

    // Now that the show is over, the same tap closes it. The cards fed are gone, so there is
    // nothing to confirm.
    tapScreen();
    EXPECT_EQ(textOf("targetpic > cardlv"), "LV:11");
    EXPECT_FALSE(enabled("okbutton"));
}

// No level is gained, so the emblem's 1500 ms drop out: the bar runs for 1000 ms and the banner
// has landed by 1300.
TEST_F(Feeding, ALimitBreakWithoutANewLevelPlaysForOneSecond) {
    openWith({{.modelId = CANNON, .level = 20}, {.modelId = CANNON}});
    chooseFirstCard("selectweaponbt");
    tap("sacrificebg");
    tap(box(0));
    tap("okCheckbox");
    timedTap("okbutton", BAR_TO_NEW - A_MOMENT);
    EXPECT_FALSE(shows("enhanceOver"));
    waitSinceTimedTap(BAR_TO_NEW + BANNER_LANDS);
    shot("feeding-limit");
    EXPECT_TRUE(sourceOf("typeImage").contains("上限突破"));
    EXPECT_EQ(timesHeard("enhanceLevelUp"), 0);
}

TEST_F(Feeding, TicksNoMoreThanTheGoldPaysFor) {
    openSacrifices(3);
    // One short of the 1400 that two deckhands cost.
    setGold(1399);
    tap(box(0));
    tap(box(1));
    dismissAlert("EnhanceLayer.goldalert");
    EXPECT_FALSE(ticked(box(1)));

    // The info panel is a second way to tick a row and has to keep to the same limit.
    tap("CardItemCheckboxRender#1 > head");
    tap("select");
    dismissAlert("EnhanceLayer.goldalert");
    EXPECT_FALSE(ticked(box(1)));

    setGold(1400);
    tap("CardItemCheckboxRender#1 > head");
    tap("select");
    EXPECT_TRUE(ticked(box(1)));
    // All three would cost 2100, so the whole choice is refused and its box does not stay ticked.
    tap("selectallcheck");
    dismissAlert("EnhanceLayer.goldalert");
    EXPECT_FALSE(ticked("selectallcheck"));

    setGold(0);
    // Unticks the first row and leaves id(3) alone. The preview still goes out without gold, but
    // confirming it must start no show.
    tap(box(0));
    tap("okCheckbox");
    EXPECT_THAT(sent(CG_CARD_SACRIFICE), ElementsAre(std::tuple(id(1), Ids{id(3)}, 0)));
    tap("okbutton");
    EXPECT_FALSE(shows("cardinfo"));
}

TEST_F(Feeding, SelectAllTakesTheRowsLoadedAndHandsOverNothingOnceCleared) {
    openSacrifices(12);
    // Takes the ten rows loaded so far, for 7000. The two that "more" brings come unticked, so the
    // box for all clears itself; ticking it again takes all twelve, for 8400.
    tap("selectallcheck");
    tap("more");
    EXPECT_EQ(sent(CG_QUERY_CARD_ENTITY_LIST_FOR_SACRIFICE).back(), std::tuple(id(1), 11, List<bool>(), -1));
    EXPECT_TRUE(ticked(box(9)));
    EXPECT_FALSE(ticked(box(10)) || ticked("selectallcheck"));
    EXPECT_EQ(textOf("wholecost"), "7000");

    tap("selectallcheck");
    EXPECT_EQ(textOf("wholecost"), "8400");
    tap("selectallcheck");
    tap("okCheckbox");
    EXPECT_THAT(sent(CG_CARD_SACRIFICE), IsEmpty());
}

// A new order loads the list from entry 0 again, and the ticks and their cost go with the old
// rows.
TEST_F(Feeding, SortingDropsTheTicks) {
    openSacrifices(2);
    tap(box(0));
    tap("changecardsRadio");
    tap("sacrificesort > ok");
    EXPECT_EQ(sent(CG_QUERY_CARD_ENTITY_LIST_FOR_SACRIFICE).back(), std::tuple(id(1), 0, List<bool>(5, true), 3));
    EXPECT_FALSE(ticked(box(0)));
    EXPECT_EQ(textOf("wholecost"), "0");
}

TEST_F(Feeding, IsEnteredWithACardFromTheBagAndChangesItThroughTheInfoPanel) {
    openWith({{.modelId = CANNON}, {.modelId = CUTLASS}});
    goHome();
    tap("卡牌", 2 * PAUSE);
    tap("enchacne#0");
    EXPECT_THAT(sent(CG_QUERY_CARD_ENTITY), ElementsAre(std::tuple(Ids{id(1)}), std::tuple(Ids{id(1)})));
    EXPECT_TRUE(textOf("targetpic").contains("镇海重炮"));

    // The info panel of the target leads to the picker, where "select" on a row's own panel counts
    // as choosing that row.
    tap("targetpic");
    tap("changeTarget");
    tap("CardItemRadioRender#1 > head");
    tap("select");
    tap("okRadio");
    EXPECT_TRUE(textOf("targetpic").contains("水手弯刀"));

    // Coming in from the home screen starts without a card, even though one was set before.
    goHome();
    tap("强化");
    EXPECT_TRUE(shows("selectCard"));
}

TEST_F(Feeding, IgnoresAnswersWithoutACardOrAfterAReset) {
    openSacrifices(1);
    tap(box(0));
    tap("okCheckbox");
    fromServer([](Call& call) { call.send(GC_CARD_ENTITY_CLIENT_INFO, {}, {}, {}); });
    EXPECT_EQ(textOf("targetpic > cardlv"), "LV:10");

    // The reset wins over both late answers: the preview's follow-up must not start a show, and
    // the list must not open the picker.
    tapWithLateAnswer("okbutton", [] { tap("resetbutton"); });
    EXPECT_TRUE(shows("selectCard"));
    chooseFirstCard("selectherobt");
    tapWithLateAnswer("sacrificebg", [] { tap("resetbutton"); });
    EXPECT_FALSE(shows("SacrificeBag"));
}

class Evolution : public Upgrading {
protected:
    void openWithMain(const Card& main) {
        // The materials get the ids 2 to 5 in this order. The pearl is there twice, so that the
        // picker has a count of 2 to show.
        openWith({main, {.modelId = PEARL}, {.modelId = CORAL}, {.modelId = CONCH}, {.modelId = PEARL}});
        tap("进化");
        chooseFirstCard("maincardbg");
    }
    // Picks by the material's name, so it does not depend on the row the card stands in.
    static void chooseCoral() {
        tap("secondcardbg");
        tap("赤血珊瑚");
    }

    // The evolution's show goes in half-second steps: the backdrop fades in, the glows come, they meet to the sound
    // of the evolution, the new card fades in, and then its figures.
    static constexpr Milliseconds STEP = 500;
    static constexpr Milliseconds GLOWS_MEET = 2 * STEP;
    static constexpr Milliseconds FIGURES_COME = 4 * STEP;
    static constexpr Milliseconds SHOW_ENDS = 5 * STEP;
};

TEST_F(Evolution, LightsStarsFromPreviewToResult) {
    openWithMain({.modelId = QUEEN, .level = 10, .growth = 2});
    EXPECT_THAT(sent(CG_QUERY_GROWTH_CARD_LIST), ElementsAre(std::tuple(0, Long(), List<int>(), 0)));
    shot("evolution-main");
    tap("secondcardbg");
    shot("evolution-materials");
    EXPECT_EQ(textOf("cardupgradebagitemrender#0"), "一类材料卡 月光珍珠 稀有 拥有：2 选择");
    tap("choose#1");
    // The growth promised for the coral alone. With the auxiliary card put in below, it rises to
    // 26.64%.
    EXPECT_EQ(textOf("maincarddesc"), "进化后成长提升17.76%");
    EXPECT_EQ(textOf("helpcarddesc"), tr("CardUpgrade.noHelpCard"));
    tap("helpcardbg");
    shot("evolution-offer");
    tap("putinto");
    EXPECT_EQ(textOf("maincarddesc") + textOf("cost"), "进化后成长提升26.64%6000");
    shot("evolution-ready");

    // The same material again: its preview leaves the auxiliary card out, but the card stays in.
    tap("secondcardpic");
    tap("更换");
    tap("choose#1");
    timedTap("jinhuaOK", GLOWS_MEET - A_MOMENT);
    // The zeros at the end are previews and the 1 is the evolution. The third preview lacks id(4),
    // yet the evolution must still send it.
    EXPECT_THAT(sent(CG_CARD_GROWTH),
                ElementsAre(std::tuple(id(1), id(3), Long(), 0), std::tuple(id(1), id(3), id(4), 0),
                            std::tuple(id(1), id(3), Long(), 0), std::tuple(id(1), id(3), id(4), 1)));
    shot("evolving-1");
    // The sound belongs to the meeting of the glows at 1000 ms, so it is still missing at 900 and
    // heard once by 1250.
    EXPECT_EQ(timesHeard("jinhua"), 0);
    waitSinceTimedTap(GLOWS_MEET + STEP / 2);
    shot("evolving-2");
    EXPECT_EQ(timesHeard("jinhua"), 1);
    waitSinceTimedTap(FIGURES_COME - A_MOMENT);
    shot("evolving-3");
    EXPECT_FALSE(shows("resultgroup"));
    waitSinceTimedTap(SHOW_ENDS + A_MOMENT);
    shot("evolving-4");
    // The values are attack before and after, then its growth before and after.
    EXPECT_EQ(textOf("atkresult"), "攻击 1107 1384 53 68");
    EXPECT_EQ(find<Label>("newgrowatk").color(), 0x04A95Cu);

    // Closing puts the evolved card back as the main card and empties both other places, so
    // another evolution cannot be confirmed yet.
    tap("touchclose");
    EXPECT_TRUE(textOf("maincardpic").contains("1384"));
    EXPECT_FALSE(shows("secondcardpic") || shows("helpcardpic") || enabled("jinhuaOK"));
}

// The growths of attack, defence and life add up to 8 + 5 + 40 = 53 before and 9 + 6 + 44 = 59
// after. The 6 gained are 11.32% of 53, as the preview said.
TEST_F(Evolution, TheResultShowsThePromisedGrowthEvenOnSmallValues) {
    openWithMain({.modelId = DECKHAND});
    tap("secondcardbg");
    tap("choose#0");
    EXPECT_EQ(textOf("maincarddesc"), "进化后成长提升11.32%") << "from 53 in all to 59";
    shot("evolution-promise");
    timedTap("jinhuaOK", GLOWS_MEET);
    waitSinceTimedTap(SHOW_ENDS + A_MOMENT);
    shot("evolved-small-growth");
    EXPECT_EQ(textOf("atkresult") + " / " + textOf("defresult") + " / " + textOf("liferesult"),
              "攻击 100 110 8 9 / 防御 60 66 5 6 / 生命 500 550 40 44");
}

TEST_F(Evolution, EquipmentShowsOnlyItsOwnFigure) {
    openWithMain({.modelId = CANNON});
    chooseCoral();
    timedTap("jinhuaOK", GLOWS_MEET);
    // No auxiliary card was put in, so it must have no glow.
    EXPECT_FALSE(shows("helpGlow"));
    waitSinceTimedTap(SHOW_ENDS + A_MOMENT);
    shot("evolved-equipment");
    EXPECT_TRUE(shows("atkresult"));
    EXPECT_FALSE(shows("defresult") || shows("liferesult"));
}

TEST_F(Evolution, AnEarlyCloseCancelsTheRemainingSteps) {
    openWithMain({.modelId = QUEEN});
    chooseCoral();
    tap("jinhuaOK", 100);
    tapScreen();
    EXPECT_FALSE(shows("cardInfoNew"));
    wait(600);
    tapScreen();
    // Outlasts what is left of the 2500 ms show, so a step still pending would bring its part back
    // onto the closed page.
    wait(2000);
    EXPECT_FALSE(shows("aniBG") || shows("resultcardpic") || shows("resultgroup"));
    tap("maincardpic");
    tap("查看详情");
    EXPECT_TRUE(shows("cardDetail"));
}

TEST_F(Evolution, SaysWhichCardIsMissingAndStartsOverForAnotherMainCard) {
    openWith({{.modelId = QUEEN}, {.modelId = DECKHAND}});
    tap("进化");
    shot("evolution-empty");
    tap("secondcardbg");
    dismissAlert("CardUpgrade.needmaincard");
    chooseFirstCard("maincardbg");
    tap("helpcardbg");
    dismissAlert("CardUpgrade.needsecondcard");
    tap("secondcardbg");
    // An empty delivery leaves the picker open, with no rows and no message, and only its way back.
    EXPECT_TRUE(shows("secondcardbag") && !shows("cardupgradebagitemrender#0"));
    shot("evolution-no-material");
    tap("back");
    // Goes straight into the server's state while the page is open; opening the picker again is
    // what finds it.
    asPlayer([](Call& call) { call.state<sandbox::Cards>().owned.push_back({.id = id(3), .modelId = CORAL}); });

    chooseCoral();
    // Choosing the same main card again keeps the material, while a different one, further down,
    // drops it.
    tap("maincardpic");
    chooseFirstCard("更换");
    EXPECT_TRUE(shows("secondcardpic"));
    tap("maincardpic");
    tap("更换");
    tap("radio#1");
    tap("okRadio");
    EXPECT_FALSE(shows("secondcardpic"));
}

TEST_F(Evolution, IgnoresAnswersThatComeAfterThePageWasCleared) {
    // Changing to another page and back is what empties this one.
    const auto clearPage = [] {
        tap("洗练");
        tap("进化");
    };
    openWithMain({.modelId = QUEEN});
    for (const char* request : {"helpcardbg", "jinhuaOK"}) {
        chooseCoral();
        tapWithLateAnswer(request, clearPage);
        EXPECT_FALSE(shows("putcard") || shows("aniBG")) << request;
        // The page was cleared, so the next round needs its main card again.
        chooseFirstCard("maincardbg");
    }
    tap("secondcardbg");
    tapWithLateAnswer("choose", clearPage);
    EXPECT_FALSE(shows("secondcardpic"));
}

class Reroll : public Upgrading {
protected:
    // The main card comes first, because the request for assist cards names it.
    static void openAssists() {
        tap("洗练");
        shot("reroll-empty");
        chooseFirstCard("mainSlot");
        tap("assistSlot");
    }
};

TEST_F(Reroll, ChangesTheSkillFromPreviewToResult) {
    openWith({{.modelId = QUEEN, .level = 10, .growth = 2}, {.modelId = SCROLL}, {.modelId = BOOK}});
    openAssists();
    shot("reroll-assists");
    EXPECT_THAT(sent(CG_QUERY_BAPTIZE_HELP_CARD_LIST), ElementsAre(std::tuple(id(1), 0, List<bool>(), -1)));
    EXPECT_EQ(find("blue").y(), 475);
    tap("red");
    EXPECT_EQ(textOf("cost"), "5000");
    EXPECT_EQ(textOf("mainCardText"), "造成180%的伤害");
    shot("reroll-ready");

    tap("xiLianButton", 450);
    shot("rerolling-1");
    EXPECT_TRUE(shows("simpleClip"));
    // About a second and a half after the tap the clip is over, the assist card used up and the
    // new skill in place.
    wait(500);
    shot("rerolling-2");
    wait(700);
    EXPECT_FALSE(shows("simpleClip") || shows("assist"));
    EXPECT_NE(textOf("mainCardText"), "造成180%的伤害");
    EXPECT_EQ(textOf("money"), "195000");
    EXPECT_EQ(timesHeard("xilian"), 2);
    // Without an assist card this tap must send nothing, which leaves the two requests below: a
    // preview and the reroll.
    tap("xiLianButton");
    EXPECT_THAT(sent(CG_CARD_BAPTIZE), ElementsAre(std::tuple(id(1), Ids{id(2)}, 0), std::tuple(id(1), Ids{id(2)}, 1)));
}

TEST_F(Reroll, RaisesTheSkillEvenWithoutItsClip) {
    openWith({{.modelId = QUEEN}, {.modelId = BOOK}});
    CardXiLian::simpleClip = nullptr;
    openAssists();
    EXPECT_FALSE(shows("red"));
    // With no scroll owned, "red" is missing and "blue" moves up from 475 to 153.
    EXPECT_EQ(find("blue").y(), 153);
    tap("blue > choose");
    tap("xiLianButton");
    EXPECT_EQ(textOf("mainCardText"), "造成180%的伤害 +1");

    // The book was used up, so the list comes empty and offers just the way back.
    tap("assistSlot");
    shot("reroll-none");
    tap("back");
    EXPECT_FALSE(shows("assistList"));
}

TEST_F(Reroll, APreviewWithoutAFeeDropsTheAssistCard) {
    // Answers with a fee of 0, on which the page has to take the assist card out again.
    server.replace(CG_CARD_BAPTIZE, [](Call& call) { call.send(GC_CARD_BAPTIZE_RESPONSE, 0, 0, 0, 0); });
    openWith({{.modelId = QUEEN}, {.modelId = SCROLL}});
    openAssists();
    tap("red");
    EXPECT_FALSE(shows("assist"));

    tapWithLateAnswer("assistSlot", [] {
        tap("进化");
        tap("洗练");
    });
    // A result that nobody is waiting for, on a page without a main card, must not start the clip.
    fromServer([](Call& call) { call.send(GC_CARD_BAPTIZE_RESPONSE, 0, 0, 100, 1); });
    EXPECT_FALSE(shows("assistList") || shows("simpleClip"));
}

TEST_F(Reroll, ItsListPagesAndSortsWithThePagesOwnRequest) {
    openWith(std::vector<Card>(11, {.modelId = DECKHAND}));
    tap("洗练");
    tap("mainSlot");
    tap("more");
    // The reroll page asks with its own message, and 6 as the last value, for further pages and
    // after sorting alike. Eleven cards make a second page of one row.
    EXPECT_EQ(sent(CG_QUERY_BAPTIZE_CARD_LIST).back(), std::tuple(11, Long(), List<int>{0}, 6));
    EXPECT_EQ(count("radio"), 11);
    tap("radio#0");
    tap("changecardsRadio");
    server.clearJournal();
    tap("arraycardbagsort > ok");
    // Both messages travel in one request, with the new order ahead of the list that is to follow
    // it.
    EXPECT_EQ(server.journal().paths.size(), 1);
    EXPECT_EQ(server.journal().messages.at(0).id, CG_SET_SELECT_POLICY.id);
    EXPECT_THAT(sent(CG_QUERY_BAPTIZE_CARD_LIST), ElementsAre(std::tuple(0, Long(), List<int>{0}, 6)));
    // Sorting dropped the row chosen before, so "okRadio" has no card to ask for.
    tap("okRadio");
    EXPECT_THAT(sent(CG_QUERY_CARD_ENTITY), IsEmpty());

    // Walks through the other pages to see that each starts clean and that no picker is carried
    // along.
    tap("backRadio");
    tap("toolbargroup > 强化");
    EXPECT_TRUE(shows("selectCard"));
    tap("进化");
    EXPECT_TRUE(shows("maincardbg"));
    EXPECT_FALSE(shows("jinhuabag"));
}

} // namespace
} // namespace brisko::test
