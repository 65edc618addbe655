/*
 * Checks how panels arrange their children, open and close, using the toolkit's 640 by 960 screen.
 * Ordinary content goes through the contentHolder, while raw children and the close button are the
 * panel's direct children; a modal panel also blocks the root beneath it until it is closed.
 */
#include "components/busy/BusyCursorPopUp.h"
#include "framework/ui/controls/Button.h"
#include "tests/support/ToolkitTest.h"

#include <gmock/gmock.h>

namespace brisko::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using PanelTest = ToolkitTest;

TEST_F(PanelTest, ContentGoesIntoTheHolderAndAClickRaisesThePanel) {
    auto* panel = screen->add<BasePanel>({.frame = {0, 0, 300, 200}});
    // A sibling above the panel; without it the click could not be seen to raise the panel from
    // index 0 to 1.
    screen->add<Tile>({.frame = {400, 400}});
    panel->setShowCloseBtn(false);
    EXPECT_FALSE(panel->closeBtn);
    panel->setShowCloseBtn(true);
    DisplayObject* raw = panel->addRawChild(make<Tile>());
    // Replaces the content only: the raw child and the close button must outlast it.
    panel->setChildren({make<Tile>()});
    auto* last = panel->add<Tile>();
    validate();
    EXPECT_THAT(panel->children(), ElementsAre(raw, panel->contentHolder, panel->closeBtn));
    EXPECT_EQ(panel->contentHolder->getChildIndex(last), 1);
    EXPECT_EQ(panel->closeBtn->x(), 247);

    tap(last);
    EXPECT_EQ(screen->getChildIndex(panel), 1);
    EXPECT_THROW(panel->show(), std::logic_error);
}

TEST_F(PanelTest, AModalPanelOpensCentredAndClosesByItsButton) {
    const auto panel = make<PUPanel>();
    panel->setActualSize(400, 300);
    panel->useModal = true;
    panel->setShowCloseBtn(true);
    panel->show();
    validate();
    EXPECT_TRUE(panel->isOpen());
    EXPECT_FALSE(root->mouseChildren());
    // Centring puts the panel at (640 - 400) / 2 = 120 and (960 - 300) / 2 = 330; the rest is the
    // button's place within it.
    EXPECT_EQ(panel->closeBtn->localToGlobal(), QPointF(120 + 370, 330 + 12));

    tap(panel->closeBtn);
    EXPECT_FALSE(panel->isOpen());
    // Closing has to give the root its input back, or the application would stay dead to taps.
    EXPECT_TRUE(root->mouseChildren());
}

TEST_F(PanelTest, TheBusyPopUpIsCentredAndBlocksNothing) {
    const auto busy = make<BusyCursorPopUp>();
    busy->show();
    validate();
    EXPECT_LT((centreOf(busy) - QPointF(320, 480)).manhattanLength(), 3);
    EXPECT_TRUE(root->mouseChildren());
}

} // namespace
} // namespace brisko::test
