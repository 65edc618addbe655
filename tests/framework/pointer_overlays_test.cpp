/*
 * Drives a simulated pointer over a small stage and checks what follows it: tool tips, dragged
 * objects and cursor pictures. The fixtures put a target, or a card and a slot, on the screen; the
 * tests then move the pointer or advance the main loop and look at the display tree. DragTest
 * already holds the card when a test body starts, so a move is enough to begin the drag.
 */
#include "framework/ui/managers/CursorManager.h"
#include "framework/ui/managers/DragManager.h"
#include "framework/ui/managers/ToolTip.h"
#include "tests/support/ToolkitTest.h"

#include <gmock/gmock.h>

namespace brisko::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ToolTipTest : public ToolkitTest {
protected:
    ToolTipTest() { validate(); }
    Sprite* holder() const { return static_cast<Sprite*>(stage.getChildByName("toolTips")); }

    Tile* target = screen->add<Tile>({}, 640, 600);
};

TEST_F(ToolTipTest, FollowsThePointerAndStaysOnTheStage) {
    target->setToolTip(QString("旗舰"));
    pointer.move({300, 500});
    const double wide = holder()->getChildAt(0)->width();
    const double high = holder()->getChildAt(0)->height();
    // The tip is centred 20 above the pointer, flips below it near the top edge, and is pushed
    // inwards at the sides: at x = 5 it starts at 0.
    const std::pair<QPointF, QPointF> places[] = {
        {{301, 500}, {301 - wide / 2, 480 - high}},
        {{300, 30}, {300 - wide / 2, 50 + high}},
        {{630, 500}, {630 - wide, 480 - high}},
        {{5, 500}, {0, 480 - high}},
    };
    for (const auto& [at, expected] : places) {
        pointer.move(at);
        EXPECT_EQ(holder()->position(), QPointF(int(expected.x()), int(expected.y())));
    }
    // The target is only 600 high, so y = 700 is off it.
    pointer.move({300, 700});
    MainLoop::advance(500);
    EXPECT_FALSE(holder()->visible());
}

TEST_F(ToolTipTest, FollowsChangesOfTheTipAndWrapsLongTexts) {
    pointer.move({300, 500});
    // The pointer is already at rest, so the change itself has to bring the tip up, without
    // another move.
    target->setToolTip(QStringList{"一", "二", QString("长").repeated(30)});
    ASSERT_EQ(holder()->numChildren(), 3);
    EXPECT_EQ(holder()->getChildAt(1)->x(), holder()->getChildAt(0)->width());
    EXPECT_LE(holder()->getChildAt(2)->width(), 212);
    target->setToolTip(QString("一"));
    EXPECT_EQ(holder()->numChildren(), 1);
    target->setToolTip({});
    MainLoop::advance(500);
    EXPECT_FALSE(holder()->visible());
}

TEST_F(ToolTipTest, GoesWithItsTargetEvenUnderAStillPointer) {
    target->setToolTip(QString("旗舰"));
    pointer.move({300, 500});
    screen->removeAllChild();
    MainLoop::advance(500);
    EXPECT_FALSE(holder()->visible());
}

TEST_F(ToolTipTest, IsNotShownForWhatThePointerCannotReach) {
    target->setToolTip(QString("旗舰"));
    pointer.move({300, 500});
    // The new tile lies over the target and takes the pointer, so the tip goes, and changing the
    // covered target's tip must not bring it back.
    screen->add<Tile>({}, 640, 600);
    MainLoop::advance(600);
    EXPECT_FALSE(holder()->visible());
    target->setToolTip(QString("僚舰"));
    EXPECT_FALSE(holder()->visible());
}

class DragTest : public ToolkitTest {
protected:
    DragTest() {
        // The listener reads the options member at the moment of the press, so a test can change
        // it and press again.
        card->addEventListener(MouseEvent::MOUSE_DOWN, screen, [this] { DragManager::doDrag(card, options); });
        slot->addEventListener(DragEvent::DRAG_ENTER, screen, [this] { DragManager::acceptDragDrop(slot); });
        listen(card, DragEvent::DRAG_START, DragEvent::DRAG_COMPLETE);
        listen(slot, DragEvent::DRAG_ENTER, DragEvent::DRAG_OVER, DragEvent::DRAG_EXIT, DragEvent::DRAG_DROP);
        validate();
        // The offsets of table and card add up to (100, 100), so this press grips the card 20 from
        // its left and top edges.
        pointer.press({120, 120});
    }

    Group* table = screen->add<Group>({.frame = {50, 50}});
    Tile* slot = table->add<Tile>({.frame = {250, 250}});
    Tile* card = table->add<Tile>({.frame = {50, 50}}, 40, 40);
    DragOptions options;
};

TEST_F(DragTest, LandsOnTheObjectThatAccepted) {
    EXPECT_FALSE(DragManager::isDragging());
    // The third point lies off the slot, which gives the first dragExit and the second dragEnter.
    for (const QPointF way : {QPointF(320, 320), {330, 330}, {500, 500}, {340, 340}})
        pointer.move(way);
    EXPECT_EQ(card->alpha(), 0.7);
    pointer.release({340, 340});
    EXPECT_THAT(heard, ElementsAre("dragStart", "dragEnter", "dragOver", "dragExit", "dragEnter", "dragComplete",
                                   "dragDrop", "dragExit"));
    // The table's origin and the grip come off the pointer's position: 340 - 50 - 20 = 270.
    EXPECT_EQ(QRectF(card->x(), card->y(), card->width(), card->height()), QRectF(270, 270, 60, 60));
    EXPECT_EQ(card->alpha(), 1);
}

TEST_F(DragTest, SlidesBackWhenThePointerLeavesTheStage) {
    pointer.move({0, 200});
    // Only y follows the pointer: 200 - 50 - 20 = 130.
    EXPECT_EQ(card->position(), QPointF(50, 130)) << "an axis stands still at the stage's edge";
    pointer.leave();
    EXPECT_FALSE(DragManager::isDragging());
    MainLoop::advance(400);
    EXPECT_EQ(card->position(), QPointF(50, 50));
    EXPECT_EQ(card->alpha(), 1);
}

TEST_F(DragTest, AnImageIsOnTheStageOnlyWhileItIsDragged) {
    pointer.release({120, 120});
    // A press released without a move completes the drag without ever starting it.
    EXPECT_THAT(takeHeard(), ElementsAre("dragComplete"));

    options.image = make<Tile>(40, 40);
    pointer.press({120, 120});
    // With this feedback the slot hears nothing, although the pointer at (320, 320) is over it.
    DragManager::showFeedback(DragManager::NONE);
    pointer.move({320, 320});
    EXPECT_EQ(options.image->localToGlobal(), QPointF(300, 300));
    EXPECT_EQ(options.image->parent(), &stage);
    pointer.release({320, 320});
    EXPECT_FALSE(options.image->parent());
    EXPECT_THAT(heard, ElementsAre("dragStart", "dragComplete"));
}

TEST_F(ToolkitTest, ACursorPictureStandsInForTheSystemPointer) {
    CursorManager::setBusyCursor();
    EXPECT_EQ(pointer.look(), Pointer::Look::Arrow);

    CursorManager::setCursor(Skin::of<Tile>(), -8, -8);
    CursorManager::setCursor(Skin::of<Tile>());
    // Setting a cursor twice still leaves one picture above the screen, so one removeCursor is
    // enough.
    ASSERT_EQ(stage.numChildren(), 2);
    pointer.move({100, 100});
    EXPECT_EQ(stage.getChildAt(1)->position(), QPointF(92, 92));
    EXPECT_EQ(pointer.look(), Pointer::Look::Hidden);
    pointer.leave();
    EXPECT_FALSE(stage.getChildAt(1)->visible());

    pointer.move({110, 100});
    CursorManager::removeCursor();
    EXPECT_EQ(stage.numChildren(), 1);
    EXPECT_EQ(pointer.look(), Pointer::Look::Arrow);
}

} // namespace
} // namespace brisko::test
