/*
 * Checks sliders, scroll bars and scrollers through the values they take from calls, taps, drags
 * and held arrows. Ranges are given as minimum, maximum and value. The gesture tests validate the
 * layout first, and their expected values follow from the pixel geometry.
 */
#include "framework/ui/containers/Scroller.h"
#include "framework/ui/controls/ScrollBar.h"
#include "tests/support/ToolkitTest.h"

#include <gmock/gmock.h>

namespace brisko::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using ScrollBarTest = ToolkitTest;

TEST_F(ScrollBarTest, ASliderKeepsItsValueInAnyRangeAndOnItsTicks) {
    auto* slider = screen->add<Slider>();
    listen(slider, Event::CHANGE);
    // The range runs backwards from 100 to 0, and 150 is brought to its nearer end, 100.
    slider->setSliderParams(100, 0, 150);
    EXPECT_EQ(slider->value(), 100);
    slider->setTick(5);
    slider->setValue(12.5);
    // 12.5 lies halfway between the ticks 10 and 15 and goes up.
    EXPECT_EQ(slider->value(), 15);
    // A range without extent still needs a defined handle position, which is 0.
    slider->setSliderParams(7, 7, 0);
    EXPECT_EQ(slider->handle().x(), 0);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(ScrollBarTest, ASliderFollowsItsHandleAndPressesOnItsTrack) {
    auto* slider = screen->add<Slider>({.frame = {0, 0, 10, 110}}, Slider::VERTICAL);
    validate();
    // Values grow upwards by one per pixel from y = 105: 105 - 75 = 30, and the tap at 25 gives
    // 80. Sideways movement does not count.
    gestures::drag({5, 105}, {60, 75});
    EXPECT_DOUBLE_EQ(slider->value(), 30);
    gestures::tap({5, 25});
    EXPECT_DOUBLE_EQ(slider->value(), 80);
    slider->setBackClick(false);
    validate();
    gestures::tap({5, 100});
    EXPECT_DOUBLE_EQ(slider->value(), 80);
}

TEST_F(ScrollBarTest, PagesTowardAPressAndDragsItsThumb) {
    for (const Orientation orientation : {Slider::VERTICAL, Slider::HORIZONTAL}) {
        const auto along = [&](double offset) {
            return orientation == Slider::VERTICAL ? QPointF(8, offset) : QPointF(offset, 8);
        };
        screen->removeAllChild();
        auto* bar = screen->add<ScrollBar>({}, orientation);
        bar->setSliderParams(0, 100, 50);
        bar->setThumbPercent(0.5);
        bar->setPageSize(30);
        validate();
        gestures::tap(along(80));
        EXPECT_DOUBLE_EQ(bar->value(), 80);
        // A press before the thumb takes off a page, 80 - 30 = 50, and the press at 92 hits the
        // end arrow, which adds 1.
        gestures::tap(along(20));
        gestures::tap(along(92));
        EXPECT_DOUBLE_EQ(bar->value(), 51);
        gestures::drag(along(50), along(0));
        EXPECT_DOUBLE_EQ(bar->value(), 0);
    }
}

TEST_F(ScrollBarTest, AHeldArrowRepeatsUntilItIsReleasedAnywhere) {
    auto* bar = screen->add<VScrollBar>();
    bar->setSliderParams(0, 100, 4);
    listen(bar, Event::CHANGE);
    validate();
    pointer.press({8, 8});
    MainLoop::advance(1000);
    pointer.release({300, 300});
    MainLoop::advance(1000);
    // Four steps of 1 lead from 4 to 0, so events still come once the end is reached.
    EXPECT_EQ(heard.size(), 6u);
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(ScrollBarTest, AScrollerShowsABarForEachOverflow) {
    auto* scroller = screen->add<Scroller>();
    auto* content = scroller->add<Tile>();
    // The scroller is 100 by 100 and each bar takes 10 from the other direction. Content of 100 by
    // 300 needs the vertical bar, which leaves 90 of width and so an overflow of 10.
    const std::pair<QSizeF, QSizeF> overflows[] = {
        {{0, 0}, {0, 0}}, {{80, 80}, {0, 0}}, {{100, 300}, {10, 200}}, {{300, 300}, {210, 210}}};
    for (const auto& [size, overflow] : overflows) {
        content->setWidth(size.width());
        content->setHeight(size.height());
        validate();
        EXPECT_EQ(QSizeF(scroller->hScrollbar->maximum(), scroller->vScrollbar->maximum()), overflow);
        EXPECT_EQ(scroller->hScrollbar->visible(), overflow.width() > 0);
        EXPECT_EQ(scroller->vScrollbar->visible(), overflow.height() > 0);
        EXPECT_EQ(content->position(), QPointF(0, 0));
    }
    gestures::tap({95, 70});
    // A page is the visible height, 100 - 10 = 90.
    EXPECT_EQ(content->y(), -90);
}

} // namespace
} // namespace brisko::test
