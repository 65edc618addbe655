/*
 * Feeds pointer positions and gestures to a small tree of boxes on the shared stage and checks
 * which object is hit and which events follow. A full-size box lies below a panel, and the panel
 * has a child placed outside its own area. Events are written to one string as they arrive, so a
 * test compares kinds, number and order at once.
 */
#include "platform/display/HitTest.h"
#include "platform/display/Stage.h"
#include "platform/input/Gestures.h"
#include "platform/input/Pointer.h"

#include <gtest/gtest.h>

namespace brisko {
namespace {

class PointerTest : public testing::Test {
protected:
    static Sprite* addBox(Sprite& parent, const QRectF& frame) {
        auto* box = parent.addNew<Sprite>();
        box->setPosition(frame.topLeft());
        box->graphics().beginFill(0, 0).drawRect(0, 0, frame.width(), frame.height());
        return box;
    }

    // Adds one listener for each type given. Every event heard appends its type and a space, which
    // makes the whole sequence readable from a single string.
    template <class... Types>
    void record(DisplayObject* object, Types... types) {
        (object->addEventListener(types, {unowned, [this](Event& event) { heard.append(event.type()).append(" "); }}),
         ...);
    }

    Stage& stage = Stage::getInstance();
    Sprite* below = addBox(stage, {0, 0, 640, 960});
    Sprite* panel = addBox(stage, {100, 100, 100, 100});
    // In stage coordinates this box covers x from 300 to 350, while its parent ends at 200. A hit
    // test that gave up outside the parent's own box would miss it.
    Sprite* outlier = addBox(*panel, {200, 0, 50, 50});
    std::string heard;
};

TEST_F(PointerTest, HitsAreGeometricAndFollowTheSwitches) {
    const QPointF onPanel(150, 150), onOutlier(310, 110);
    EXPECT_EQ(HitTest::targetAt(onPanel), panel);
    EXPECT_EQ(HitTest::targetAt(onOutlier), outlier);

    // With its children switched off, the panel takes the hits on them itself. With the panel
    // itself switched off, its own area lets hits through to the box below, but the child still
    // takes its own.
    panel->setMouseChildren(false);
    EXPECT_EQ(HitTest::targetAt(onOutlier), panel);
    panel->setMouseChildren(true);
    panel->setMouseEnabled(false);
    EXPECT_EQ(HitTest::targetAt(onPanel), below);
    EXPECT_EQ(HitTest::targetAt(onOutlier), outlier);

    // The negative scale mirrors and shrinks the panel. Stage x 45 becomes (45 - 100) / -0.25 =
    // 220 inside it, which lies in the child's 200 to 250. The clip to 100 then cuts that part
    // off, and the hit goes to the box below.
    panel->setScaleX(-0.25);
    EXPECT_EQ(HitTest::targetAt({45, 110}), outlier);
    panel->setClipRect(QRectF(0, 0, 100, 100));
    EXPECT_EQ(HitTest::targetAt({45, 110}), below);

    below->setHitArea(QRectF(0, 0, 10, 10));
    EXPECT_EQ(HitTest::targetAt({45, 110}), &stage);
}

TEST_F(PointerTest, ATapClicksButASwipeOrAClaimedDragDoesNot) {
    record(below, MouseEvent::CLICK, SwipeEvent::SWIPE);
    gestures::tap({500, 500});
    gestures::drag({500, 500}, {300, 510});
    EXPECT_EQ(heard, "click swipe ");

    // From here on a listener claims the drag at the first move. The same long sideways stroke
    // that counted as a swipe above must then give neither a swipe nor a click.
    below->addEventListener(MouseEvent::MOUSE_MOVE, [] { Pointer::getInstance().claimDrag(); });
    gestures::drag({500, 500}, {500, 530});
    gestures::drag({500, 500}, {300, 500});
    EXPECT_EQ(heard, "click swipe ");
}

TEST_F(PointerTest, RollingTreatsASubtreeAsOne) {
    record(panel, MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT, MouseEvent::MOUSE_OVER);
    // The pointer goes from the panel to its child and then away. Entering the child bubbles a
    // second mouseOver, but for rolling the pointer never left the panel, so rollOut comes only at
    // the end.
    for (const QPointF point : {QPointF(150, 150), QPointF(310, 110), QPointF(5, 5)})
        Pointer::getInstance().move(point);
    EXPECT_EQ(heard, "rollOver mouseOver mouseOver rollOut ");
}

TEST_F(PointerTest, AnObjectMayRemoveItselfInsideItsOwnTap) {
    const Weak<Sprite> weak = panel;
    // The listener removes the panel, parent of the box being tapped, while the event is on its
    // way up. The event must still reach the stage, and nothing may keep the panel alive
    // afterwards.
    outlier->addEventListener(MouseEvent::MOUSE_UP, panel, &Sprite::removeFromParent);
    record(&stage, MouseEvent::MOUSE_UP);
    gestures::tap({310, 110});
    EXPECT_FALSE(weak);
    EXPECT_EQ(heard, "mouseUp ");
}

TEST_F(PointerTest, DraggingKeepsTheGripAndTheBounds) {
    // The bounds allow x from 0 to 300 and only y 100. The press is 50 px inside the panel, so the
    // release at (250, 400) would put it at (200, 350), and the bounds bring y back to 100.
    panel->addEventListener(MouseEvent::MOUSE_DOWN, panel, [this] { panel->startDrag(QRectF(0, 100, 300, 0)); });
    gestures::drag({150, 150}, {250, 400});
    EXPECT_EQ(panel->position(), QPointF(200, 100));
}

} // namespace
} // namespace brisko
