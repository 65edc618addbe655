/*
 * Follows a new player from creating a role through the choice of a first card to the end of the
 * tutorial, and checks that the tutorial can be skipped or replayed. The tutorial shows one step
 * at a time, so readOn() and obey() must be called in the order of the steps: each checks the
 * words on screen and then ends the step with a tap. Positions are given in layout units and
 * converted through the scene, which lets the same walk run on several screen sizes. The last
 * tests send card lists of their own to try the two card choosers by themselves.
 */
#include "components/Theme.h"
#include "model/config/IOSAccountModelLocator.h"
#include "model/records/CardRecords.h"
#include "net/CardMessages.h"
#include "net/GuideMessages.h"
#include "platform/display/HitTest.h"
#include "platform/input/Gestures.h"
#include "sandbox/lineup.h"
#include "tests/scenario/Scenario.h"
#include "tests/scenario/SignIn.h"
#include "view/firstCard/CardCreateState.h"
#include "view/firstCard/CreateCardItem2.h"

namespace brisko::test {
namespace {

using sandbox::Call;

constexpr Milliseconds MOVIE_TIME = 3000;

class Newcomer : public Scenario {
protected:
    void createRole() {
        server.addPlayer("cabot", "");
        // The account is stored before launch(), so nothing has to be typed to sign in and role
        // creation is the next thing to wait for.
        IOSAccountModelLocator::getInstance().setIosAccountCookies("cabot", TestSandbox::password, true);
        launch();
        waitFor("sureBtn");
        tap("randomName");
        createRoleByHand();
        waitFor("confirmButton");
    }

    /// Between two points of the 640 × 960 layout.
    static void drag(QPointF from, QPointF to, Milliseconds pause = PAUSE) {
        const DisplayObject& world = find("GameworldScene");
        gestures::drag(world.localToGlobal(from), world.localToGlobal(to));
        wait(pause);
    }
    static void swipeLeft() { drag({480, 450}, {160, 450}, 2 * PAUSE); }
    static void swipeRight() { drag({160, 450}, {480, 450}, 2 * PAUSE); }

    /// The last digits of the pictures' ids, from back to front.
    static QString carousel() {
        QString order;
        // A source such as "1005.png" is cut before ".png" and gives its last character, '5'. Ids
        // that end in the same digit cannot be told apart here.
        for (DisplayObject* item : drive::findAll("CreateCardItem2"))
            order += dynamic_cast<CreateCardItem2*>(item)->background->source().text().section(".png", 0, 0).back();
        return order;
    }

    void offer(const std::vector<int>& models) {
        fromServer([models](Call& call) {
            List<CardEntitySimpleClientInfo> rows;
            for (const int model : models)
                rows.push_back(cardRow(call, {.modelId = model}));
            call.send(GC_INIT_RECOMMEND_CARD_LIST, rows);
        });
    }

    void expectStep(const QString& words) {
        wait(2500);
        EXPECT_TRUE(textOf("_txtGuideText").contains(words)) << textOf("_txtGuideText").toStdString();
        // Both rectangles are in layout units, so they can be compared directly. The skip button
        // must leave the bottom bar free, as some steps ask for a tap there.
        const Box bar = Theme::bottomBarArea;
        EXPECT_FALSE(skipBounds().intersects({bar.x, bar.y, bar.width, bar.height})) << words.toStdString();
        shot(QString("guide-%1-%2").arg(screenSize.height()).arg(words));
    }

    /// Empty while the skip button is not offered.
    static QRectF skipBounds() {
        // An empty rectangle intersects nothing, so the overlap checks pass while there is no
        // button.
        return shows("_btnSkip") ? find("_btnSkip").getBounds(&find("GameworldScene")) : QRectF();
    }

    void readOn(const QString& words) {
        expectStep(words);
        tap("_imgTextBG");
    }

    /// The hole of the step that says these words.
    QRectF holeOf(const QString& words) {
        // If no step has the words, the vector stays empty and at() throws, which fails the test.
        // If several have them, the last one counts.
        std::vector<int> hole;
        server.edit([&](sandbox::World& world) {
            for (const sandbox::Row& step : world.table("tutorial")) {
                if (step.text("text").contains(words))
                    hole = step.numbers("hole");
            }
        });
        return QRect(hole.at(0), hole.at(1), hole.at(2), hole.at(3));
    }

    /// A tap anywhere in the hole may end the step, so all of it must lead to the control.
    void obey(const QString& words, const QString& control) {
        expectStep(words);
        // Drawn in by half a unit, because the right and bottom edges lie just outside the hole.
        // One that starts at 10 and is 100 wide is probed at 10.5 and 109.5.
        const QRectF hole = holeOf(words).adjusted(0.5, 0.5, -0.5, -0.5);
        EXPECT_FALSE(skipBounds().intersects(hole)) << words.toStdString();
        for (const QPointF corner : {hole.topLeft(), hole.topRight(), hole.bottomLeft(), hole.bottomRight()}) {
            const DisplayObject* target = HitTest::targetAt(find("GameworldScene").localToGlobal(corner));
            // The hit may land on a child of the control, so containing it is enough.
            EXPECT_TRUE(find<Sprite>(control).contains(target))
                << control.toStdString() << " at " << corner.x() << ", " << corner.y();
        }
        tap(control);
    }

    // Two taps are needed: the first after 1000 ms, the second 3000 ms later.
    void watchMovie() {
        wait(MOVIE_TIME / 3);
        shot("guide-movie-1");
        tap("_movieStage", MOVIE_TIME);
        shot("guide-movie-2");
        tap("_movieStage");
    }

    // The closing steps that the first tour and the replay share. After the last one the player
    // must be at home with the guide gone.
    void finishTour() {
        expectStep("向左拖");
        drag({520, 150}, {300, 150});
        obey("回港口", "mainFunc > 首页");
        readOn("一路顺风");
        EXPECT_TRUE(shows("MainLayer"));
        EXPECT_FALSE(shows("guideLayer"));
    }
};

class NewcomerOnStage : public Newcomer, public testing::WithParamInterface<QSize> {};

TEST_P(NewcomerOnStage, PicksAFirstCardAndIsShownRound) {
    // The size must be set before createRole(), which launches the game.
    screenSize = GetParam();
    createRole();
    EXPECT_EQ(count("CreateCardItem2"), 5);
    swipeLeft();
    shot(QString("first-card-%1").arg(screenSize.height()));
    // The last of the five backgrounds is the card in front, which is the one the confirm button
    // picks.
    const QString picture = sourceOf("background#4");
    tap("confirmButton");
    ASSERT_EQ(sent(CG_PICK_INIT_RECOMMEND_CARD).size(), 1U);
    const auto [picked] = sent(CG_PICK_INIT_RECOMMEND_CARD).front();
    EXPECT_TRUE(picture.contains(QString::number(picked)));
    server.asPlayer("cabot", [&](Call& call) { EXPECT_EQ(lineupMembers(call).front().card.modelId, picked); });

    watchMovie();
    readOn("小汐");
    readOn("家底");
    obey("打个招呼", "武将栏#0");
    readOn("真威风");
    obey("武器栏", "ArrayEquipmentItemRender#0");
    obey("雕花火枪", "radio#0");
    obey("确定", "okRadio");
    EXPECT_EQ(textOf("equipmentName#0"), "雕花火枪");
    finishTour();
    EXPECT_TRUE(sent(CG_GUIDE_EVENT).empty());
}

// The first size is the layout itself, the second is taller at the same width, and the third has
// another shape, 3:4.
INSTANTIATE_TEST_SUITE_P(Sizes, NewcomerOnStage, testing::Values(QSize(640, 960), QSize(640, 1136), QSize(768, 1024)));

TEST_F(Newcomer, MaySkipTheTutorial) {
    createRole();
    tap("confirmButton", 3 * PAUSE);
    tap("_btnSkip");
    EXPECT_FALSE(shows("_btnSkip") || shows("_movieStage"));
    // Skipping removes the movie and the button but leaves one farewell step, which has to be read
    // before the bar can be used.
    readOn("就看您的了");
    EXPECT_FALSE(shows("guideLayer"));
    tap("mainFunc > 阵容");
    EXPECT_TRUE(shows("ArrayLayer"));
}

TEST_F(Newcomer, AVeteranSeesTheTutorialOnlyByCommand) {
    enterWorld();
    EXPECT_FALSE(shows("cardCreateState") || shows("guideLayer"));
    tap("mainFunc > 阵容");
    fromServer([](Call& call) {
        std::ranges::find(call.world.routes.commands, "重看新手引导", &sandbox::Routes::Command::label)->run(call, {});
    });
    // The replay starts in the line-up, so its first step leads home. It has no weapon steps and
    // goes from greeting the card straight to the end.
    obey("再听我讲一遍", "mainFunc > 首页");
    watchMovie();
    readOn(ROLE);
    readOn("家底");
    obey("打个招呼", "武将栏#0");
    readOn("真威风");
    finishTour();
}

TEST_F(Newcomer, TheCarouselTurnsBothWaysWithAnyNumberOfCards) {
    expectWarning("loginCard");
    enterWorld();
    offer({1001, 1002, 1003, 1004, 1005});
    // Turns until the card ending in 3 is in front. Five cards need at most five turns, so the
    // loop ends even if swiping does nothing.
    for (int turns = 0; turns < 5 && !carousel().endsWith('3'); ++turns)
        swipeRight();
    // Read from back to front: 3 is in front, 4 and 2 are beside it, 5 and 1 behind. A swipe to
    // the left then brings 4 forward.
    EXPECT_EQ(carousel(), "15243");
    swipeLeft();
    EXPECT_EQ(carousel(), "21354");
    EXPECT_EQ(find("background#4").position(), QPointF(148, 240));
    EXPECT_EQ(find("background#0").scaleX(), 0.6);
    // A vertical drag must not turn the carousel.
    drag({320, 300}, {320, 600});
    EXPECT_EQ(carousel(), "21354");

    // Seven cards, one id twice, still fill only five places. A single card keeps the front place
    // when swiped, and with no cards the button closes the screen without sending a pick.
    offer({1001, 1002, 1003, 1004, 1005, 1006, 1006});
    swipeLeft();
    EXPECT_EQ(carousel().size(), 5);
    offer({1002});
    swipeRight();
    EXPECT_EQ(find("CreateCardItem2 > background").position(), QPointF(148, 240));

    offer({});
    swipeLeft();
    tap("confirmButton");
    EXPECT_FALSE(shows("cardCreateState"));
    EXPECT_TRUE(sent(CG_PICK_INIT_RECOMMEND_CARD).empty());
}

TEST_F(Newcomer, TheRowOfSmallCardsSendsTheOneLastTapped) {
    enterWorld();
    offer({1002, 1006, 1011, 1015, 1102});
    // The list must be there, and the name emptied, before the screen is added, which then shows
    // "test" for the missing name.
    CardCreateState::cardEntitySimpleClientInfo->at(1)->name.clear();
    find<Group>("GameworldScene").add<CardCreateState>();
    wait();
    EXPECT_EQ(textOf("CreateCardItem#1"), "test");
    tap("CreateCardItem#0");
    tap("CreateCardItem#3");
    shot("first-card-row");
    tap("createCard > confirmButton");
    EXPECT_EQ(sent(CG_PICK_INIT_RECOMMEND_CARD), (std::vector{std::tuple(1015)}));
    EXPECT_FALSE(shows("CardCreateState"));
}

} // namespace
} // namespace brisko::test
