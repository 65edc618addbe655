/*
 * Checks touch scrolling with a vertical list that holds a horizontal strip and a tall block of
 * rows. Content of 200 + 1800 = 2000 in a window of 500 gives the list positions from 0 to 1500,
 * and the strip's 1000 in 600 gives it 0 to 400. Gestures and the clock are driven by hand, and
 * clicks on the screen are recorded to tell a scroll from a tap.
 */
#include "components/lists/AdvanceScroller.h"
#include "framework/ui/containers/VGroup.h"
#include "tests/support/ToolkitTest.h"

#include <gmock/gmock.h>

namespace brisko::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TouchScrollerTest : public ToolkitTest {
protected:
    TouchScrollerTest() {
        listen(screen, MouseEvent::CLICK);
        validate();
    }

    /// A drag that comes to rest before the release.
    void pull(QPointF from, QPointF to) {
        pointer.press(from);
        pointer.move(to);
        // The pause takes the speed out of the gesture; without it the release would start a fling
        // and the position would run on.
        MainLoop::advance(200);
        pointer.release(to);
    }
    double position() const { return list->verticalScrollPosition(); }

    AdvanceScroller* list = screen->add<AdvanceScroller>({.frame = {0, 0, 600, 500}});
    VGroup* column = list->add<VGroup>({}, 0);
    QuibScroller* strip = column->add<QuibScroller>({.frame = {0, 0, 600, 200}});
    Tile* icons = strip->add<Tile>({}, 1000, 200);
    Tile* rows = column->add<Tile>({}, 600, 1800);
};

TEST_F(TouchScrollerTest, ADragThatScrollsIsNoClickButAShakyTapIs) {
    pull({300, 400}, {300, 250});
    MainLoop::advance(1000);
    EXPECT_EQ(position(), 150);
    // The rows begin below the strip at 200, and scrolling by 150 brings them to 50.
    EXPECT_EQ(rows->localToGlobal().y(), 50);
    gestures::tap({300, 600}); // The content reaches there, but the window does not.
    EXPECT_THAT(heard, IsEmpty());

    // A shift of 3 and 6 px is too small to scroll, so it still counts as a tap.
    pull({300, 400}, {303, 406});
    EXPECT_EQ(position(), 150);
    EXPECT_THAT(heard, ElementsAre("click"));
}

TEST_F(TouchScrollerTest, AFlingGlidesOnUntilAPressCatchesIt) {
    gestures::drag({300, 450}, {300, 250}, 100);
    MainLoop::advance(200);
    const double caught = position();
    // The finger covered 200 px; a position beyond 400 proves that the list kept gliding after the
    // release.
    EXPECT_GT(caught, 400);
    gestures::tap({300, 300});
    MainLoop::advance(1000);
    EXPECT_EQ(position(), caught);
    EXPECT_THAT(heard, IsEmpty());

    gestures::drag({300, 450}, {300, 250}, 100);
    // Setting the position must also end the glide, or the list would drift away from 0 again.
    list->setVerticalScrollPosition(0);
    MainLoop::advance(1000);
    EXPECT_EQ(position(), 0);
}

TEST_F(TouchScrollerTest, SpringsBackFromBeyondEitherEnd) {
    pull({300, 250}, {300, 450});
    // Beyond the end the content resists: 200 px of finger movement shifts it by 80.
    EXPECT_DOUBLE_EQ(position(), -80);
    MainLoop::advance(1000);
    EXPECT_EQ(position(), 0);

    list->setVerticalScrollPosition(1200);
    gestures::drag({300, 450}, {300, 250}, 50);
    MainLoop::advance(2000);
    EXPECT_EQ(position(), 1500);

    rows->setHeight(500);
    MainLoop::advance(2000);
    // The strip and the shorter rows make 700, which leaves 200 to scroll in the window of 500, so
    // the old position of 1500 has to come back.
    EXPECT_EQ(position(), 200);
}

TEST_F(TouchScrollerTest, ARefilledListKeepsItsPlaceOnlyIfItStillReachesIt) {
    list->setVerticalScrollPosition(1200);
    // A height of 2000 still reaches 1200, but 300 is less than the window and leaves 0. Passing
    // through 0 and 100 imitates a list being emptied and filled, during which the place must not
    // be lost.
    for (const auto& [height, expected] : {std::pair(2000, 1200), {300, 0}}) {
        column->setHeight(0);
        MainLoop::advance(1000);
        column->setHeight(100); // on its way to the new size
        MainLoop::advance(70);
        column->setHeight(height);
        MainLoop::advance(2000);
        EXPECT_EQ(position(), expected);
    }
}

TEST_F(TouchScrollerTest, ANestedScrollerTakesOnlyWhatGoesAlongIt) {
    // Mostly sideways, so the strip takes 100 and the 20 px of height are ignored. The next pull
    // is mostly vertical and moves the list by 50 while the strip stays put.
    pull({400, 150}, {300, 130});
    pull({400, 150}, {380, 100});
    EXPECT_EQ(QPointF(strip->horizontalScrollPosition(), position()), QPointF(100, 50));

    // The first turn of the wheel brings the strip to its end at 400. With no way left there, the
    // next one goes to the list.
    pointer.wheel({300, 50}, -30);
    EXPECT_EQ(QPointF(strip->horizontalScrollPosition(), position()), QPointF(400, 50));
    pointer.wheel({300, 50}, -3);
    EXPECT_GT(position(), 50);
}

TEST_F(TouchScrollerTest, AQuibScrollerReportsAndHoldsItsPosition) {
    for (QuibScroller* scroller : {strip, static_cast<QuibScroller*>(list)})
        listen(scroller, QuibScroller::ARRIVEDLEFT, QuibScroller::ARRIVEDMIDDLE, QuibScroller::ARRIVEDRIGHT);
    // The strip ends at 400 and counts as arrived from 390 on, whereas 389 is still the middle.
    for (const double to : {389, 390, 450})
        strip->setHorizontalScrollPosition(to);
    EXPECT_THAT(takeHeard(), ElementsAre("ARRIVEDMIDDLE", "ARRIVEDRIGHT", "ARRIVEDRIGHT", "ARRIVEDRIGHT"));
    pull({400, 100}, {300, 100});
    EXPECT_EQ(strip->horizontalScrollPosition(), 400);

    icons->setWidth(400);
    MainLoop::advance(1000);
    takeHeard();
    EXPECT_TRUE(strip->isViewportWidthLarge());
    strip->setHorizontalScrollPosition(240);
    list->setHorizontalScrollPosition(-30);
    MainLoop::advance(1000);
    EXPECT_THAT(heard, ElementsAre("ARRIVEDRIGHT", "ARRIVEDLEFT"));
    EXPECT_EQ(icons->localToGlobal().x(), 30);
}

TEST_F(TouchScrollerTest, MayBeDestroyedInTheMiddleOfADrag) {
    const Weak<AdvanceScroller> watched = list;
    pointer.press({300, 450});
    pointer.move({300, 300});
    screen->removeAllChild();
    // The scroller is gone by the time of this release, so neither the open gesture nor a running
    // animation may keep it alive or call into it.
    pointer.release({300, 200});
    MainLoop::advance(1000);
    EXPECT_FALSE(watched);
}

} // namespace
} // namespace brisko::test
