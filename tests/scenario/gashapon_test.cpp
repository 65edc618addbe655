/*
 * Follows draws from the mall's machines through the smashing clip, the card flip, the reveal and
 * the list of results, and checks the raid reveal and the egg pictures as well. Draws come either
 * from taps on a buy button, which the sandbox answers, or from sendDraw, which pushes a made-up
 * result. Many checks depend on time measured against CLIP. Whether the game layer is visible
 * tells the stages apart: it stays up during the clip and is hidden while cards are revealed.
 */
#include "components/cards/CardPic.h"
#include "model/cards/CardHelper.h"
#include "net/GashaponMessages.h"
#include "platform/content/Package.h"
#include "platform/io/WholeFile.h"
#include "sandbox/cards.h"
#include "shell/AppLoader.h"
#include "shell/ViewManager.h"
#include "tests/scenario/Mall.h"
#include "tests/support/BuildFolders.h"
#include "view/reveal/GiveCardAni3.h"

#include <QImage>

namespace brisko::test {
namespace {

// The waits below are fractions or multiples of this, so a clip of another length needs a new
// value here.
constexpr Milliseconds CLIP = 1800;

class Gashapon : public MallScenario {
protected:
    static bool gameIsShown() { return AppLoader::getInstance().con->visible(); }
    static QString face() { return find<CardPic>("cardinfo").cardinfo->name; }

    void sendMachines(const List<GashaponInfo>& machines) {
        fromServer([&](sandbox::Call& call) { call.send(GC_OPEN_GASHAPON, machines); });
    }

    /// Cards named after their places in the draw.
    void sendDraw(int cards, int growths) {
        // The two counts are separate so that a test can send cards and growths that do not pair
        // up. The growths are one shared record repeated.
        List<GashaponResultInfo> results;
        for (int i = 1; i <= cards; ++i)
            results.push_back(
                share(GashaponResultInfo{1001, 1, 1, 0, QString::number(i), "", "1001", "1001", 1, 1, 9, 0, 7, "", 0}));
        fromServer([&](sandbox::Call& call) {
            call.send(GC_BUY_GASHAPON, results, List<GrowthInfoData>(growths, share(GrowthInfoData{1, 3})));
        });
    }

    static Shared<GashaponInfo> machine(int id, int tickets = 0, int fetched = 0, int given = 0) {
        return share(GashaponInfo{id, "蛋", "", 0, 0, "1", "1", 1, 10, "", tickets, fetched, given, {}});
    }
};

TEST_F(Gashapon, ASingleDrawIsSmashedRevealedAndCounted) {
    enterMall();
    shot("machines");
    EXPECT_EQ(textOf("freeGet"), "今日免费：1次");
    tap("itemBuy#0", 100);
    EXPECT_EQ(sent(CG_BUY_GASHAPON), std::vector{std::tuple(1)});
    // With the 100 after the tap, eight steps of 200 come to 1700, just short of the 1800 of the
    // clip, so the game must still be visible afterwards.
    for (int step = 0; step < 8; ++step) {
        wait(200);
        shot(QString("smash%1").arg(step));
    }
    EXPECT_TRUE(gameIsShown());
    waitFor("cardrotation");
    shot("flip");
    EXPECT_FALSE(gameIsShown());
    EXPECT_FALSE(shows("mask1"));
    waitFor("mask1");
    wait(200);
    shot("reveal");
    EXPECT_TRUE(shows("getcard"));

    tap("mask1");
    EXPECT_TRUE(gameIsShown());
    // A single card goes straight back to the machines; only a draw of several ends in a list.
    EXPECT_FALSE(shows("gashaponResult"));
    EXPECT_EQ(textOf("continuousNum"), "累计招募：1次");
    EXPECT_EQ(textOf("freeGet"), "今日没有免费次数");

    tap("itemBuy#0", CLIP + PAUSE);
    tap("skipAll");
    EXPECT_TRUE(shows("rewardTag"));
    EXPECT_EQ(find("ExtraRewardItemRender > bg").alpha(), 0.5);
    shot("bonus-granted");
}

TEST_F(Gashapon, SeveralCardsAreRevealedInOrderAndThenListed) {
    enterMall();
    tap("GashaponItemRender#1 > gashponItemIcon");
    shot("machine-detail");
    EXPECT_EQ(textOf("GashaponDetail > gashaponPrice"), "900");
    const int diamonds = role().diamond;
    tap("bt_buy");
    EXPECT_FALSE(shows("GashaponDetail"));
    EXPECT_EQ(role().diamond, diamonds - 900);

    constexpr int DRAWN = 5;
    waitFor("mask1");
    QStringList revealed;
    // Bounded, so that a mask that stays fails the count below.
    while (!gameIsShown() && revealed.size() <= DRAWN) {
        revealed << face();
        shot("reveal-of-five");
        tap("mask1");
    }
    shot("draw-result");
    // This has to stop the test on failure, because the loop below indexes the revealed names. A
    // mask that never goes away would give six names here.
    ASSERT_EQ(revealed.size(), DRAWN);
    for (int i = 0; i < DRAWN; ++i)
        EXPECT_EQ(textOf(QString("BoughtListItemRender#%1 > cardName").arg(i)), revealed[i]);

    tap("BoughtListItemRender#1 > bg");
    shot("drawn-card");
    // A card that was won is announced by this line; the preview of a bonus card must not show it.
    EXPECT_TRUE(textOf("getInfo").endsWith(revealed[1]));
    tap("bt_keepShopping");
    EXPECT_TRUE(shows("gashaponResult"));
    tap("BoughtListItemRender#0 > bg");
    tap("bt_checkGashapon");
    EXPECT_EQ(ViewManager::getInstance().currentView(), ViewType::CARD);
    tap("商城");
    EXPECT_FALSE(shows("gashaponResult"));
}

TEST_F(Gashapon, ABonusShowsItsCardWithoutCallingItWon) {
    enterMall();
    tap("ExtraRewardItemRender#4 > bg");
    shot("bonus-card");
    EXPECT_EQ(sent(CG_CARD_INFO), std::vector{std::tuple(2, 2105)});
    const auto card = find<CardPic>("picinfo").cardinfo;
    EXPECT_EQ(card->name, "蛟鳞宝盾");
    EXPECT_EQ(card->additionalValue, 105);
    EXPECT_EQ(card->armor, 0);
    EXPECT_FALSE(shows("getInfo"));
}

TEST_F(Gashapon, ASkipStopsTheFlipAndAnEmptyDrawShowsNothing) {
    enterMall();
    sendDraw(3, 3);
    waitFor("cardrotation");
    tap("skipAll", 1000);
    EXPECT_EQ(count("BoughtListItemRender"), 3);
    // The 7 that sendDraw puts into a card reads back as its defence, while the attack appears as
    // dashes instead of a number.
    EXPECT_EQ(textOf("attack"), "---");
    EXPECT_EQ(textOf("defence"), "7");
    tap("gashaponResult > bt_Close");

    // Two cards with one growth do not match, so the clip plays out without a reveal or a list.
    // The valid draw after it must start with nothing left over from earlier cards.
    sendDraw(2, 1);
    wait(CLIP + 1000);
    EXPECT_TRUE(gameIsShown());
    EXPECT_FALSE(shows("gashaponResult"));

    sendDraw(1, 1);
    waitFor("skipAll");
    EXPECT_FALSE(shows("cardinfo") || shows("getcard") || shows("mask1"));
}

TEST_F(Gashapon, ASecondDrawDuringTheClipReplacesTheFirst) {
    enterMall();
    sendDraw(3, 3);
    // The second draw arrives at 900 and the check comes 1350 later, at 2250. The first clip would
    // have ended at 1800, so a game still visible shows that the second draw started the clip
    // anew.
    wait(CLIP / 2);
    sendDraw(1, 1);
    wait(CLIP * 3 / 4);
    EXPECT_TRUE(gameIsShown());
    waitFor("mask1");
    // The long wait gives the replaced draw of three time to turn up, which it must not do.
    tap("mask1", 2 * CLIP);
    EXPECT_TRUE(gameIsShown());
    EXPECT_FALSE(shows("gashaponResult"));
}

TEST_F(Gashapon, APlayerWhoLeavesDuringTheClipStillSeesTheCard) {
    enterMall();
    tap("itemBuy#0", 100);
    goHome();
    // The clip and the reveal do not belong to the mall page, so they carry on over the home
    // screen.
    waitFor("mask1", 2 * CLIP);
    tap("mask1");
    EXPECT_TRUE(shows("MainLayer"));
    tap("商城");
    EXPECT_FALSE(shows("zadan"));
}

TEST_F(Gashapon, ARowFollowsItsMachineAndKeepsNothingOfTheLast) {
    enterMall();
    EXPECT_EQ(find("GashaponItemRender").height(), 450);
    struct Case {
        int tickets, fetched, given;
        QPointF givenAt;
        double freeTop;
    };
    // The cases run on the same row, so anything left from the one before would show. The free
    // line sits at 149 alone, at 186 below either tickets or given draws, and at 226 below both. A
    // fetched count moves the given line to x = 305. An empty point stands for a hidden line.
    for (const Case& c : {Case{0, 0, 1, {122, 149}, 186}, Case{0, 2, 1, {305, 149}, 186}, Case{3, 0, 1, {22, 186}, 226},
                          Case{3, 2, 1, {305, 186}, 226}, Case{3, 0, 0, {}, 186}, Case{0, 0, 0, {}, 149}}) {
        fromServer(
            [&](sandbox::Call& call) { call.send(GC_UPDATE_GASHAPON, machine(1, c.tickets, c.fetched, c.given)); });
        EXPECT_EQ(shows("givenTimes") ? find("givenTimes").position() : QPointF(), c.givenAt);
        EXPECT_EQ(find("freeGet").y(), c.freeTop);
    }
    EXPECT_EQ(find("GashaponItemRender").height(), 270);
    // The updated machine has no rewards, so its row shrinks from 450 to 270, and the next row
    // follows after a gap of 8.
    EXPECT_EQ(find("GashaponItemRender#1").y(), 278);
    EXPECT_FALSE(shows("rewardScroller"));
    EXPECT_EQ(find("sellPush").width(), 0);

    sendMachines({machine(0)});
    // An update for a machine that is not listed must not add a row.
    fromServer([&](sandbox::Call& call) { call.send(GC_UPDATE_GASHAPON, machine(7)); });
    EXPECT_EQ(count("GashaponItemRender"), 1);
    tap("itemBuy#0");
    EXPECT_TRUE(sent(CG_BUY_GASHAPON).empty());
}

TEST_F(Gashapon, TheRaidRevealOpensABoxForEveryCard) {
    enterWorld();
    List<CardData> cards;
    asPlayer([&](sandbox::Call& call) {
        for (const int model : {1004, 2005})
            cards.push_back(CardHelper::wrap(cardInfo(call, {.modelId = model}), cardGrowth(call, {.modelId = model})));
    });
    int closings = 0;
    const auto overlay = make<GiveCardAni3>();
    AppLoader::getInstance().con4->addChild(overlay);
    overlay->onClosed = {overlay, [&] { ++closings; }};

    overlay->showOverlay();
    overlay->setCardInfoList(cards);
    for (const auto& card : cards) {
        // Times count from the previous tap, which is why that tap waits 0: the closed box at 200,
        // the open one at 500 and the card at 2000.
        wait(200);
        shot("raid-box");
        EXPECT_TRUE(shows("box1") && !shows("cardinfo") && !shows("getcard"));
        wait(300);
        shot("raid-flip");
        EXPECT_TRUE(shows("box2") && !shows("mask1"));
        wait(1500);
        shot("raid-card");
        EXPECT_EQ(face(), card->cardEntityClientInfo->name);
        EXPECT_EQ(closings, 0);
        tap("mask1", 0);
    }
    EXPECT_EQ(closings, 1);

    overlay->showOverlay();
    // An empty list closes the overlay at once and still reports it, so a caller waiting for
    // onClosed is not left hanging.
    overlay->setCardInfoList({});
    EXPECT_TRUE(gameIsShown());
    EXPECT_EQ(closings, 2);
}

/// The mean colour of the shell a little above and right of the middle of an egg drawn at that centre and scale.
QColor shellOf(const QImage& picture, QPointF centre, double scale) {
    // The offset grows with the egg: at scale 1.2 it is (48, -60), so a centre of (140, 170) gives
    // (188, 110). The loops average the 9 by 9 pixels around that spot.
    const QPoint spot = (centre + QPointF(40, -50) * scale).toPoint();
    int red = 0, green = 0, blue = 0, count = 0;
    for (int y = -4; y <= 4; ++y)
        for (int x = -4; x <= 4; ++x, ++count) {
            const QColor colour = picture.pixelColor(spot + QPoint(x, y));
            red += colour.red(), green += colour.green(), blue += colour.blue();
        }
    return QColor(red / count, green / count, blue / count);
}

TEST_F(Gashapon, EveryMachineShowsTheEggThatTheClipCracks) {
    const auto clip = Package::open(readWholeFile(bundleFolder() + "/resource/public/battlt/anim/zadan.clip").value());
    const QColor cracked = shellOf(QImage::fromData(clip->read("egg.png").value()), {140, 170}, 1.2);
    asPlayer([&](sandbox::Call& call) {
        for (const sandbox::Row& machine : call.table("machines")) {
            const QString path = QString("/resource/cartoon/gashapon/big/%1.jpg").arg(machine.number("id"));
            const QColor shown = shellOf(QImage(bundleFolder() + path), {260, 200}, 0.94);
            // Each channel is compared on its own, with a tolerance of 24 out of 255.
            for (const auto channel : {&QColor::red, &QColor::green, &QColor::blue})
                EXPECT_NEAR((shown.*channel)(), (cracked.*channel)(), 24) << path.toStdString();
        }
    });
}

} // namespace
} // namespace brisko::test
