/*
 * Plays the card bag, the card catalogue and the card overlay through taps on the client, with a
 * sandbox server answering. A test enters the world, sets the server's side of the player where it
 * needs to, opens the screen, and then compares both what is drawn and what the client sent. The
 * player's cards have to be in place before the screen opens, because opening it is what asks for
 * the list. Messages can also be pushed with fromServer(), without a request from the client. The
 * journal grows through a test, so some checks clear it first to see their own step alone.
 */
#include "components/cards/CardList.h"
#include "components/cards/CardRow.h"
#include "framework/ui/controls/Label.h"
#include "model/ids/CardTypes.h"
#include "model/ids/GameFuncType.h"
#include "net/CardMessages.h"
#include "net/CardidentifyMessages.h"
#include "net/GamefuncMessages.h"
#include "platform/text/TextField.h"
#include "sandbox/cards.h"
#include "tests/scenario/Scenario.h"
#include "tests/support/HeldHttp.h"

#include <gmock/gmock.h>

namespace brisko::test {
namespace {

using sandbox::Call;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class CardBag : public Scenario {
protected:
    /// Leaves the player with these cards alone; their ids count from 1.
    void own(std::vector<sandbox::Card> cards) {
        for (std::uint32_t i = 0; i < cards.size(); ++i)
            cards[i].id = Long(0, i + 1);
        asPlayer([&](Call& call) {
            // A fallenUntil other than zero is given as a time from now and becomes a moment on
            // the world's clock; zero stays zero. So 18'189'000 ms turn into 5 h, 3 min and 9 s
            // from now, the 05:03:09 that the bag shows.
            for (sandbox::Card& card : cards)
                card.fallenUntil += card.fallenUntil ? call.world.now() : 0;
            call.state<sandbox::Cards>().owned = cards;
        });
    }
    // Goes home first, so that a second call leaves the screen and opens it anew.
    static void open() {
        goHome();
        tap("卡牌", 2 * PAUSE);
    }
    static QString badge(const QString& row) { return sourceOf(row + " > headstatus"); }
};

// Relies on the 40 cards the sandbox player has without own(). They come ten to a page: 10, then
// 20, and two taps later 40.
TEST_F(CardBag, PagesThroughEveryCardOnce) {
    enterWorld();
    open();
    shot("card-bag");
    const auto frames = server.journal().messages;
    const auto query = std::ranges::find(frames, CG_QUERY_CARD_ENTITY_LIST.id, &sandbox::RequestFrame::id);
    // If the list was never asked for, query is end() and the difference is 0, so the test stops
    // here before query[1] is read.
    ASSERT_GE(frames.end() - query, 2);
    EXPECT_EQ(query[1].body, encodeBody(CG_SET_SELECT_POLICY, List<bool>(4, true), List<bool>(5, true), 3));
    EXPECT_EQ(textOf("count"), "40/999");
    EXPECT_EQ(count("CardItemRender"), 10);

    {
        // Holds the answers back, so that the second tap on "more" falls while the first page is
        // still on its way.
        HeldHttp slow;
        tap("more");
        shot("bag-more");
        tap("more");
        slow.pass(0);
        slow.pass(1);
    }
    wait();
    // Ten rows were loaded, so the next page starts at entry 11.
    EXPECT_EQ(sent(CG_QUERY_CARD_ENTITY_LIST).back(), std::tuple(11, Long(), List<int>(), 0));
    EXPECT_EQ(count("CardItemRender"), 20) << "an impatient second tap adds nothing";

    for (int page = 0; page < 2; ++page)
        tap("more");
    EXPECT_FALSE(shows("more"));
    // A set drops duplicates, so 40 ids in it mean that no card came twice.
    std::set<Long> ids;
    for (DisplayObject* row : drive::findAll("CardItemRender"))
        ids.insert(dynamic_cast<CardRow&>(*row).cardId());
    EXPECT_EQ(ids.size(), 40u);

    open();
    EXPECT_EQ(count("CardItemRender"), 10);
    EXPECT_EQ(find<CardList>("scoller").verticalScrollPosition(), 0);
}

TEST_F(CardBag, FiltersAndSorts) {
    enterWorld();
    open();
    tap("changecards");
    shot("bag-sort");
    expectDialogTitle("sortpanel");
    tap("herocheck");
    tap("one");
    tap("normalbagsortlvdown");
    tap("sortpanel > ok");
    // The boxes start ticked, so a tap clears one: "herocheck" is the first of the four flags,
    // "one" the first of the five. The sort goes out as 5 where opening the bag sent 3.
    EXPECT_EQ(sent(CG_SET_SELECT_POLICY).back(),
              std::tuple(List<bool>{false, true, true, true}, List<bool>{false, true, true, true, true}, 5));
    EXPECT_EQ(textOf("count"), "4/999");
    EXPECT_EQ(textOf("itemname"), "镇海重炮");

    // The sheet remembers that "one" is off, so these four taps leave all five flags off and
    // nothing to list.
    tap("changecards");
    for (const char* box : {"two", "three", "four", "five"})
        tap(box);
    tap("sortpanel > ok");
    EXPECT_TRUE(shows("empty"));
    shot("bag-empty");

    server.clearJournal();
    tap("changecards");
    tap("sortpanel > close");
    EXPECT_THAT(sent(CG_SET_SELECT_POLICY), IsEmpty());
}

TEST_F(CardBag, ShowsACardAndItsDetailSheet) {
    enterWorld();
    own({{.modelId = 1004, .level = 12, .exp = 480, .growth = 3}, {.modelId = 2103}});
    open();
    tap("head#0");
    shot("card-hero");
    EXPECT_EQ(textOf("cardname"), "极光女王希尔达");
    EXPECT_THAT(textOf("desc1").toStdString(), HasSubstr("简介：北境七港"));
    tap("detail");
    shot("card-hero-detail");
    EXPECT_EQ(textOf("levelTime"), "进化次数：3/10");
    EXPECT_EQ(textOf("skillName"), "技能：寒冰弹");
    tap("cardDetail > closeButton");
    tap("rightCloseButton");

    {
        // Until the answer comes, the panel still draws the first card. The single request held is
        // the one from head#1.
        HeldHttp slow;
        tap("head#1");
        tap("detail");
        tap("enhance");
        ASSERT_EQ(slow.count(), 1u) << "the buttons must not act on the card that is still drawn";
        slow.pass(0);
    }
    wait();
    shot("card-equipment");
    tap("detail");
    shot("card-equipment-detail");
    // The detail sheet was opened for both cards, yet each card was asked for just once, by the
    // tap on its head.
    EXPECT_THAT(sent(CG_CARD_DETAIL), ElementsAre(Long(0, 1), Long(0, 2)));
    EXPECT_EQ(textOf("attack"), "攻击：---");
    EXPECT_EQ(textOf("armor"), "防御：50");
    EXPECT_FALSE(shows("skillGroup"));
}

// Uses one hero who is fallen for hours, one whose five seconds run out during the test, and one
// card that is in the line-up and equipped at once.
TEST_F(CardBag, RevivesAFallenHero) {
    enterWorld();
    own({{.modelId = 1004, .status = CardStatus::IN_LINEUP, .fallenUntil = 18'189'000},
         {.modelId = 1007, .fallenUntil = 5000},
         {.modelId = 2004, .status = CardStatus::IN_LINEUP | CardStatus::EQUIPPED}});
    open();
    shot("bag-fallen");
    EXPECT_EQ(textOf("reflushLabel"), "05:03:09");
    // Where several states hold, one badge wins: fallen beats line-up on the first card, equipped
    // beats line-up on the third.
    EXPECT_EQ(badge("CardItemRender#0"), "Art('cardAssets/bag/死亡.png')");
    EXPECT_EQ(badge("CardItemRender#2"), "Art('cardAssets/bag/装备.png')");
    // Lets the second hero's time run out. His revive button goes, which leaves one, but his badge
    // still shows him as fallen.
    wait(5000);
    EXPECT_EQ(count("fuhuo"), 1);
    EXPECT_EQ(badge("CardItemRender#1"), "Art('cardAssets/bag/死亡.png')");

    tap("fuhuo");
    EXPECT_TRUE(reads("10钻石"));
    tap(alert::CANCEL);
    EXPECT_THAT(sent(CG_RESURRECT_HERO), IsEmpty());
    tap("fuhuo");
    tap(alert::OK);
    EXPECT_THAT(sent(CG_RESURRECT_HERO), ElementsAre(Long(0, 1)));
    EXPECT_FALSE(shows("fuhuo"));
    EXPECT_THAT(find("head").filters(), IsEmpty());

    // Delivers the result by hand. The status is compared as a whole, so a flag left over beside
    // IN_LINEUP would fail.
    fromServer([](Call& call) { call.send(GC_RESURRECT_HERO_RESULT, Long(0, 1)); });
    EXPECT_EQ(int(find<CardRow>("CardItemRender").data()->status), CardStatus::IN_LINEUP);
    EXPECT_EQ(badge("CardItemRender#0"), "Art('cardAssets/bag/上阵.png')");

    // A price that arrives once the bag has been left must not bring up the question.
    goHome();
    fromServer([](Call& call) { call.send(GC_QUERY_RESURRECT_COST_RESPONSE, 10, Long(0, 2)); });
    EXPECT_FALSE(shows("Alert"));
}

TEST_F(CardBag, GameMasterCommandsGrantCardsAndFellAHero) {
    enterWorld();
    own({{.modelId = 1001}});
    // The three commands get the same argument. The first fells the one hero owned, the others add
    // 100 cards and 1 card, so the bag counts 1 + 100 + 1 = 102.
    for (const char* label : {"武将阵亡", "获得100张卡牌", "获得卡牌"}) {
        fromServer([label](Call& call) {
            std::ranges::find(call.world.routes.commands, label, &sandbox::Routes::Command::label)->run(call, "1106");
        });
    }
    EXPECT_EQ(textOf("maskCardInfo > cardname"), "赤龙宝船");
    tap("maskCardInfo > ok");
    open();
    EXPECT_EQ(textOf("count"), "102/999");
    asPlayer([](Call& call) { EXPECT_TRUE(isFallen(call, ownedCard(call, Long(0, 1)))); });
}

class Catalogue : public Scenario {
protected:
    static void open() {
        goHome();
        tap("图鉴", 2 * PAUSE);
    }
    // In a tile, child 0 is the plaque and child 1 the picture, which is drawn at half strength
    // for a card the player never had.
    static double pictureAlpha(int tile) {
        return find<Sprite>(QStringLiteral("CardIdentifyItemRender#%1").arg(tile)).getChildAt(1)->alpha();
    }
};

TEST_F(Catalogue, PagesFromZeroAndStartsOverOnEveryVisit) {
    enterWorld();
    open();
    shot("catalogue");
    EXPECT_EQ(count("CardIdentifyItemRender"), 12);
    EXPECT_EQ(pictureAlpha(0), 1);
    EXPECT_EQ(pictureAlpha(2), 0.5) << "never had";
    tap("more");
    EXPECT_EQ(count("CardIdentifyItemRender"), 24);
    EXPECT_FALSE(shows("more"));

    // The second tap is on the tab already open and must not ask again: the requests below hold
    // (2, 0) once. The second value is the offset, 0 and then 12 for the pages of twelve.
    tap("tabList > 装备");
    tap("tabList > 装备");
    shot("catalogue-others");
    EXPECT_THAT(sent(CG_QUERY_CARD_IDENTIFY_LIST), ElementsAre(std::tuple(1, 0), std::tuple(1, 12), std::tuple(2, 0)));
    tap("CardIdentifyItemRender#4");
    EXPECT_THAT(sent(CG_QUERY_CARD_IDENTIFY_INFO), ElementsAre(std::tuple(2, 2005)));
    EXPECT_EQ(textOf("cardname"), "海神三叉戟");
    shot("catalogue-card");

    // A new visit is back on the first tab, and the second tab again starts with its first entry.
    open();
    tap("cardinfopanel > closeButton");
    EXPECT_EQ(textOf("cardName"), "见习水手艾伦");
    tap("tabList > 装备");
    EXPECT_EQ(textOf("cardName"), "水手弯刀");
}

TEST_F(Catalogue, NamesKeepClearOfTheirPlaquesRim) {
    // What a name leaves free on either side at least, where the plaque's rim lies.
    constexpr double CLEARANCE = 8;
    const QStringList names{"短", "极光女王希尔达", "北境七港之主·极光女王希尔达"};
    enterWorld();
    open();
    fromServer([&](Call& call) {
        List<CardIdentifyClientInfo> entries;
        for (const QString& name : names)
            entries.push_back(
                share(CardIdentifyClientInfo{.cardModelId = 1001, .smallIconId = "1001", .quality = 5, .name = name}));
        call.send(GC_CARD_IDENTIFY_LIST, CardIdentifyType::CARD_OTHERS, entries, int(names.size()));
    });
    wait();
    shot("catalogue-long-names");
    for (int tile = 0; tile < names.size(); ++tile) {
        const QString query = QString("CardIdentifyItemRender#%1").arg(tile);
        const auto& name = find<Label>(query + " > cardName");
        const QRectF plaque = find<Sprite>(query).getChildAt(0)->shownBounds();
        // The name sits in the middle, so half of what is left over lies on each side: a plaque of
        // 120 with a text of 100 leaves 10. The check of the centres below makes sure that halving
        // is right.
        const double free = (plaque.width() - name.textField()->textWidth()) / 2;
        EXPECT_GE(free, CLEARANCE) << names[tile].toStdString();
        EXPECT_NEAR(name.shownBounds().center().x(), plaque.center().x(), 1) << names[tile].toStdString();
        // Long names are set smaller to fit, from 20 for the short one down to no less than 16.
        EXPECT_GE(name.fontSize(), 16) << names[tile].toStdString();
    }
    EXPECT_EQ(find<Label>("CardIdentifyItemRender#0 > cardName").fontSize(), 20);
    // A name that is cut at the smallest size still tells itself whole in its tip, and only that one.
    EXPECT_TRUE(find<Label>("CardIdentifyItemRender#1 > cardName").toolTip().entries().isEmpty());
    EXPECT_EQ(find<Label>("CardIdentifyItemRender#2 > cardName").toolTip().entries(), QStringList{names[2]});
}

using CardOverlay = Scenario;

// The flag decides how the panel looks and closes: with 1 it has the "imgNew" mark and is closed
// by "ok", with 0 it lacks the mark and is closed by "close". Either way the server is told MAIN.
TEST_F(CardOverlay, ShowsTheServersCardAndReportsEachClose) {
    enterWorld();
    for (const int newFlag : {1, 0}) {
        fromServer([&](Call& call) {
            const sandbox::Card card{.modelId = 1014};
            call.send(GC_SHOW_CARD_INFO_PANEL, cardInfo(call, card), newFlag, cardGrowth(call, card));
        });
        wait();
        shot(QStringLiteral("overlay-%1").arg(newFlag));
        EXPECT_EQ(shows("maskCardInfo > imgNew"), newFlag == 1);
        EXPECT_FALSE(shows("rightCloseButton"));
        // Cleared in each round, so that the one report expected below belongs to this close.
        server.clearJournal();
        tap(newFlag ? "maskCardInfo > ok" : "maskCardInfo > close");
        EXPECT_FALSE(shows("maskCardInfo"));
        EXPECT_THAT(sent(CG_CLICK_FUNC), ElementsAre(GameFuncType::MAIN));
    }
}

} // namespace
} // namespace brisko::test
