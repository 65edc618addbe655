/*
 * Checks how tweens start, finish, displace one another and are dropped, on a sprite that is never
 * put on a stage, with every completion counted by one shared callback.
 */
#include "platform/display/Sprite.h"
#include "platform/time/MainLoop.h"
#include "platform/tween/Tween.h"

#include <gtest/gtest.h>

namespace brisko {
namespace {

class TweenTest : public testing::Test {
protected:
    Ref<Sprite> detached = make<Sprite>();
    int completions = 0;
    Callback<> complete{unowned, [this] { ++completions; }};
};

TEST_F(TweenTest, StartsAfterItsDelayFromWhereTheTargetThenIs) {
    Tween::to(detached, 1, {.x = 200, .delay = 1, .ease = Ease::Linear}).then(complete);
    // Moved during the delay, so the tween runs from 100, not 0: at 1500 ms it is halfway to 200,
    // at 150.
    detached->setX(100);
    MainLoop::advance(1500);
    EXPECT_DOUBLE_EQ(detached->x(), 150);
    EXPECT_EQ(completions, 0);

    MainLoop::advance(500);
    EXPECT_EQ(detached->x(), 200);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Tween::isTweening(detached));
}

TEST_F(TweenTest, OneShorterThanAFrameCompletes) {
    Tween::to(detached, 0, {.alpha = 0}).then(complete);
    Tween::to(detached, 0.001, {.scale = 2}).then(complete);
    MainLoop::advance(40);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(detached->alpha(), 0);
    EXPECT_EQ(detached->scaleY(), 2);
}

TEST_F(TweenTest, ALaterOneTakesOverOnlyTheSharedProperties) {
    Tween::to(detached, 1, {.x = 100, .y = 100}).then(complete);
    Tween::to(detached, 0.1, {.x = -5});
    MainLoop::advance(1000);
    // The second tween takes x alone and has no callback, so the one completion is the first
    // tween's, which still carried y to 100.
    EXPECT_EQ(detached->position(), QPointF(-5, 100));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, DoesNotCompleteWhenKilledOrWhenItsTargetIsGone) {
    Tween::to(detached, 1, {.x = 100}).then(complete);
    Tween::killTweensOf(detached);
    // No variable keeps this sprite, so it is gone before time moves.
    Tween::to(make<Sprite>(), 1, {.x = 100}).then(complete);
    MainLoop::advance(2000);
    EXPECT_EQ(detached->x(), 0);
    EXPECT_EQ(completions, 0);
}

} // namespace
} // namespace brisko
