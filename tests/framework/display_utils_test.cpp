/*
 * Checks helpers that put filters and tints on display objects, copy and find objects, and shake
 * them. The subjects are mostly 10 x 10 red squares, small enough for bounds and positions to be
 * worked out by hand. Colour results are compared as whole filter lists or transforms, so a
 * leftover effect fails the test as well.
 */
#include "framework/utils/ColorUtil.h"
#include "framework/utils/DisplayUtil.h"
#include "framework/utils/Shaker.h"
#include "platform/display/Stage.h"
#include "platform/time/MainLoop.h"

#include <gtest/gtest.h>

namespace brisko {
namespace {

Sprite* addSquare(Sprite& parent, QPointF position) {
    auto* square = parent.addNew<Sprite>();
    square->graphics().beginFill(0xFF0000).drawRect(0, 0, 10, 10).endFill();
    square->setPosition(position);
    return square;
}

TEST(ColorUtil, EffectsReplaceTheirOwnKindAndLeaveTheOthers) {
    const auto object = make<Sprite>();
    ColorUtil::addBlur(object, 2);
    ColorUtil::addColorRing(object, 0x111111, 5);
    ColorUtil::addColorRing(object, 0x222222, 9);
    ColorUtil::fadeColor(object);
    ColorUtil::fadeColor(object);
    ColorUtil::addBlur(object, 7);
    const GlowFilter ring{.color = 0x222222, .blurX = 5, .blurY = 5, .strength = 6, .quality = 2};
    // The second blur replaces the first and still stands at the front, while ring and fade each
    // appear once.
    EXPECT_TRUE(object->filters() == (Filters{BlurFilter{7, 7}, ring, ColorUtil::fadeFilter}));

    ColorUtil::deFadeColor(object);
    ColorUtil::removeColorRing(object);
    EXPECT_TRUE(object->filters() == (Filters{BlurFilter{7, 7}}));
    EXPECT_TRUE(object->colorTransform() == ColorTransform());
}

TEST(ColorUtil, TintsAndNamesColours) {
    // Half of each channel goes into the offsets, rounded: 255 gives 128, 128 gives 64 and 1 gives
    // 1.
    EXPECT_TRUE(ColorUtil::setTint(0xFF8001, 0.5) == (ColorTransform{0.5, 0.5, 0.5, 1, 128, 64, 1}));
    // Leading zeros are not padded, so the result is shorter than six digits.
    EXPECT_EQ(ColorUtil::toHexColor(0x00FF00), "#ff00");
}

TEST(DisplayUtil, DrawsAndDuplicatesAnObjectWhereverItStands) {
    Sprite* square = addSquare(Stage::getInstance(), {300, 300});
    const Ref<BitmapData> drawing = DisplayUtil::getBitmapData(square);
    // The drawing starts at the object's own origin, although the square stands at (300, 300).
    EXPECT_EQ(drawing->opaqueBounds(), QRect(0, 0, 10, 10));
    // A bitmap hands out the data it already has instead of a new drawing, and an object that
    // can't be displayed gives null.
    EXPECT_EQ(DisplayUtil::getBitmapData(make<Bitmap>(drawing)).get(), drawing.get());
    EXPECT_FALSE(DisplayUtil::getBitmapData(make<Object>()));

    square->setRotation(30);
    const Ref<Sprite> copy = DisplayUtil::duplicateDisplayObject(square, true);
    EXPECT_EQ(copy->transform(), square->transform());
    EXPECT_EQ(copy->parent(), square->parent());
}

TEST(DisplayUtil, FindsWhatIsShownAndTakesThePointer) {
    Stage& stage = Stage::getInstance();
    Sprite* deaf = addSquare(stage, {});
    deaf->setMouseEnabled(false);
    Sprite* child = addSquare(*deaf, {});
    addSquare(*deaf, {50, 50});
    Sprite* hidden = addSquare(stage, {});
    hidden->setVisible(false);

    std::vector<Ref<DisplayObject>> found;
    DisplayUtil::getObjectsUnderPoint(&stage, {5, 5}, found);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[1].get(), child);
    EXPECT_TRUE(DisplayUtil::isVisibleOrOnStage(child));
    // The square is visible itself, but its parent is not.
    EXPECT_FALSE(DisplayUtil::isVisibleOrOnStage(addSquare(*hidden, {})));
    EXPECT_FALSE(DisplayUtil::isVisibleOrOnStage(make<Sprite>()));
    EXPECT_EQ(DisplayUtil::caculatePoints({0, 0}, {10, 20}), (std::vector<QPointF>{{0, 0}, {5, 10}, {10, 20}}));
}

// The second shake starts 50 ms into the first, which is left displaced at (15, 15) and never
// reports completion. The second swings by half of -30: x goes from 10 to -5 and y from 0 to -15.
// At 80 ms it comes to rest at (10, 0), its starting 10.6 cut to a whole pixel.
TEST(Shaker, ASecondShakeCutsTheFirstShort) {
    Shaker shaker;
    Sprite* first = addSquare(Stage::getInstance(), {});
    Sprite* second = addSquare(Stage::getInstance(), {10.6, 0});
    std::string completed;
    shaker.go(first, 30, 1, {&shaker, [&] { completed += "first"; }});
    MainLoop::advance(50);
    shaker.go(second, -30, 1, {&shaker, [&] { completed += "second"; }});
    MainLoop::advance(79);
    EXPECT_EQ(second->position(), QPointF(-5, -15));
    MainLoop::advance(1);
    EXPECT_EQ(first->position(), QPointF(15, 15));
    EXPECT_EQ(second->position(), QPointF(10, 0));
    EXPECT_EQ(completed, "second");
}

} // namespace
} // namespace brisko
