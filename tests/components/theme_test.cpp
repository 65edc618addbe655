/*
 * Checks the ready-made controls of Theme as a user meets them: where a tap counts, how text is
 * read and wrapped, which choices are reported and what a pop-up covers. The controls are placed
 * on the test screen and validated before they are tapped or measured, and their callbacks leave
 * entries for the final comparison.
 */
#include "components/Theme.h"
#include "platform/text/TextField.h"
#include "tests/support/ToolkitTest.h"

#include <gmock/gmock.h>

namespace brisko::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using ThemeTest = ToolkitTest;

TEST_F(ThemeTest, ATinyButtonStillTakesAFinger) {
    screen->add(Theme::smallButton("+", {screen, [this] { heard.emplace_back("tap"); }}),
                {.frame = {100, 100, 40, 40}});
    validate();
    // The button covers 100 to 140 both ways. This tap misses it by 8 px and must count; the next
    // one misses by 15 px and must not.
    gestures::tap({92, 148});
    gestures::tap({85, 120});
    EXPECT_THAT(heard, ElementsAre("tap"));
}

TEST_F(ThemeTest, TextIsMarkupOnlyOnRequestAndAParagraphGrows) {
    auto* plain = screen->add(Theme::label("<b>甲</b>"));
    auto* marked = screen->add(Theme::label("<b>甲</b>", Theme::body.withMarkup()));
    auto* paragraph = screen->add(Theme::paragraph(QString("海").repeated(40)), {.frame = {0, 0, 240}});
    validate();
    EXPECT_EQ(plain->tf()->text(), "<b>甲</b>");
    EXPECT_EQ(marked->tf()->text(), "甲");
    EXPECT_EQ(paragraph->tf()->numLines(), 4);
    // A value of 1 means that there is nothing to scroll to: the field has grown to hold all four
    // lines.
    EXPECT_EQ(paragraph->tf()->maxScrollV(), 1);
}

TEST_F(ThemeTest, ATabBarReportsChangesButNotItsFirstTab) {
    std::vector<int> chosen;
    auto* tabs =
        screen->add(Theme::tabBar({"一", "二", "三", "四"}, {screen, [&](int index) { chosen.push_back(index); }}));
    validate();
    EXPECT_TRUE(tabs->rowAt(0)->selected());
    // Tab 0 is already selected and the second 3 repeats the first, so just two of the four taps
    // are changes.
    for (const int index : {0, 3, 3, 0})
        tap(tabs->getChildAt(index));
    EXPECT_THAT(chosen, ElementsAre(3, 0));
    EXPECT_LE(tabs->getBounds(nullptr).right(), Theme::screen.width);
}

TEST_F(ThemeTest, APopUpMasksTheScreenAndKeepsItsCloseButtonOnTop) {
    // Lies under the pop-up and would add a click to the record if the mask let the tap at (50,
    // 50) through.
    listen(screen->add<Tile>(), MouseEvent::CLICK);
    auto* frame = screen->add(Theme::popUp("详情", {400, 300}, {screen, [this] { heard.emplace_back("close"); }}));
    auto* content = frame->add<Tile>({}, 400, 300);
    validate();
    EXPECT_EQ(centreOf(content), QPointF(320, 445));
    gestures::tap({50, 50});
    // The point is 10 px to the left of the button's origin, and the content was added after the
    // button; the tap must reach the button all the same.
    gestures::tap(frame->closeButton->localToGlobal({-10, 60}));
    EXPECT_THAT(heard, ElementsAre("close"));
}

} // namespace
} // namespace brisko::test
