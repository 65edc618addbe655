/*
 * Tests the playing of boss rounds below the level of a whole battle, on heads placed straight on
 * the stage. One test hands Play a single step at a time and measures how long it runs until the
 * end callback; the other calls a head directly and looks at its figures, skill text and grey
 * state. The places and points given to the heads in SetUp are what both tests rely on.
 */
#include "model/ids/SkillType.h"
#include "platform/time/Clock.h"
#include "tests/scenario/Scenario.h"
#include "view/battle/HeadEx.h"
#include "view/battle/Play.h"

#include "platform/display/Stage.h"

namespace brisko::test {
namespace {

/// Five heads and a boss, over the loaded client.
class BossRounds : public Scenario {
protected:
    void SetUp() override {
        launch();
        for (int slot = 0; slot < 5; ++slot) {
            heads.push_back(Stage::getInstance().addNew<HeadEx>());
            // Puts head 2 at (200, 800), the place it must be back at after every step.
            heads.back()->move(100 * slot, 800);
            heads.back()->refresh(1001, 100, 100);
        }
        HeadEx* boss = Stage::getInstance().addNew<HeadEx>();
        boss->setIsBoss(true);
        // The callback is the only sign that the rounds are over; durationOf waits for it.
        Play::init2(heads, boss, {boss, [this] { ended = true; }});
        wait();
    }

    /// From the start to the end call, less the round gap and the closing second.
    Milliseconds durationOf(const BattleAction& step) {
        const Milliseconds start = Clock::now();
        ended = false;
        Play::play2(BattleRounds{{step}});
        // The limit keeps a step that never ends from hanging the test; the time returned is then
        // far above any expected one.
        while (!ended && Clock::now() - start < 5000)
            wait(10);
        return Clock::now() - start - 1100;
    }

    std::vector<HeadEx*> heads;
    bool ended = false;
};

TEST_F(BossRounds, EveryKindOfStepTakesItsTimeAndEnds) {
    const PetTarget own{.isMyTurn = true, .index = 2, .damage = -1};
    const PetTarget bossSide{.damage = 5};
    const struct {
        const char* what;
        BattleAction step;
        Milliseconds expected;
        /// A tween ends on a frame.
        int tweens = 0;
    } cases[] = {
        {"in place", {.isMyTurn = true, .bossDamage = 5}, 400},
        {"front row", {.isMyTurn = true, .petIndex = 1, .needMove = true}, 550, 2},
        {"back row", {.isMyTurn = true, .petIndex = 2, .needMove = true}, 650, 2},
        {"with a skill", {.isMyTurn = true, .petIndex = 2, .skillSelf = 10001, .needMove = true}, 810, 4},
        {"without a head", {.isMyTurn = true, .petIndex = 5, .skillSelf = 10001, .needMove = true}, 280},
        {"in place without a head", {.isMyTurn = true, .petIndex = -1}, 400},
        {"a repeated target", {.pets = {own, own}}, 360},
        {"the boss twice", {.pets = {own, bossSide, bossSide}}, 480},
        {"no target", {}, 280},
        {"a target without a head", {.pets = {{.isMyTurn = true, .index = 8}}}, 280},
    };
    for (const auto& [what, step, expected, tweens] : cases) {
        const Milliseconds duration = durationOf(step);
        // Waiting goes in steps of 10, and each tween may add up to 34. The step with a skill
        // expects 810 and has 4 tweens, so anything from 809 to 957 passes.
        EXPECT_GE(duration, expected - 1) << what;
        EXPECT_LE(duration, expected + 11 + 34 * tweens) << what;
        // Checked after every case, since a head left out of place would spoil the next one.
        EXPECT_EQ(heads[2]->position(), QPointF(200, 800)) << what;
    }
}

TEST_F(BossRounds, AHeadShowsItsSkillAndItsChangeAndStaysGreyOnceFallen) {
    HeadEx& head = *heads[0];
    head.setName("head");
    head.defence(-120, 13034);
    wait(50);
    EXPECT_EQ(textOf("head > groupSkill"), "海神之怒·极");
    // Four pictures for -120: the sign and three digits.
    EXPECT_EQ(count("head > groupHPNum > Bitmap"), 4);
    EXPECT_EQ(find("head > tint").alpha(), 0.3);
    wait(700);
    EXPECT_EQ(count("head > groupHPNum > Bitmap") + count("head > groupSkill > Label"), 0);

    // A gain after the fall must not bring the colour back, and the unknown skill 99 falls back to
    // the text of SKILL_0.
    head.defence(7, 99);
    wait(50);
    EXPECT_EQ(textOf("head > groupSkill"), SkillType::getString(SkillType::SKILL_0));
    EXPECT_EQ(find<Sprite>("head > groupMask").getChildAt(0)->alpha(), 0);
    EXPECT_TRUE(greyed("head > photoImg"));
}

} // namespace
} // namespace brisko::test
