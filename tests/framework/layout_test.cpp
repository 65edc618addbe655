/*
 * Checks where layouts put children and what size they measure, from single rows and grids up to
 * nested groups and a stack that shows one child at a time. Children are tiles of known size, so
 * the expected points can be worked out by hand. Most tests change properties and then validate
 * the group or the whole screen. Changes to a gap are read back without validating, because they
 * must move the children at once.
 */
#include "framework/ui/containers/HGroup.h"
#include "framework/ui/containers/VGroup.h"
#include "framework/ui/containers/ViewStack.h"
#include "framework/ui/layout/TileLayout.h"
#include "platform/time/Frame.h"
#include "tests/support/ToolkitTest.h"

#include <gmock/gmock.h>

namespace brisko::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using LayoutTest = ToolkitTest;
using Points = std::vector<QPointF>;

Points positionsIn(const Group* group) {
    Points positions;
    for (const auto& child : group->children())
        positions.push_back(child->position());
    return positions;
}

TEST_F(LayoutTest, RowsColumnsAndGridsPlaceAndMeasureTheirChildren) {
    // A side of notSet leaves the group without a size of its own, so a row has no spare room to
    // align in, while a column still centres on its widest child. The measured size comes from the
    // children and gaps alone. In the second case 10 + 20 + 30 plus two gaps of 5 makes 70; half
    // of the spare 30 puts the first child at x 15, and (100 - 10) / 2 puts it at y 45. With a
    // side of 101 the half pixel is dropped: 15, not 15.5.
    struct {
        std::unique_ptr<Layout> layout;
        double side;
        Points expected;
        QSizeF measured;
    } cases[] = {
        {Layout::horizontal(5, HAlign::Right, VAlign::Bottom), notSet, {{0, 0}, {15, 0}, {40, 0}}, {70, 30}},
        {Layout::horizontal(5, HAlign::Center, VAlign::Middle), 100, {{15, 45}, {30, 40}, {55, 35}}, {70, 30}},
        {Layout::horizontal(5, HAlign::Right, VAlign::Bottom), 100, {{30, 90}, {45, 80}, {70, 70}}, {70, 30}},
        {Layout::vertical(5, HAlign::Center), notSet, {{10, 0}, {5, 15}, {0, 40}}, {30, 70}},
        {Layout::vertical(5, HAlign::Right, VAlign::Middle), 101, {{91, 15}, {81, 30}, {71, 55}}, {30, 70}},
        {Layout::tiled(2, 3, 4), notSet, {{0, 0}, {13, 0}, {0, 24}}, {33, 54}},
        {Layout::tiled(0, 3, 4), notSet, {{0, 0}, {0, 0}, {0, 0}}, {0, 0}},
    };
    for (auto& [layout, side, expected, measured] : cases) {
        auto* group = screen->add<Group>({.frame = {0, 0, side, side}}, std::move(layout));
        for (const double size : {10, 20, 30})
            group->add<Tile>({}, size, size);
        group->validateNow();
        EXPECT_EQ(positionsIn(group), expected);
        EXPECT_EQ(QSizeF(group->measuredWidth(), group->measuredHeight()), measured);
    }
}

TEST_F(LayoutTest, AGridWithGivenRowsFillsColumnsOnceAndKeepsTheirNumber) {
    auto* group = screen->add<Group>();
    TileLayout grid;
    grid.setRowCount(0);
    grid.doLayout(*group); // nothing to divide by
    TileLayout twoRows;
    twoRows.setRowCount(2);
    for (int count = 0; count < 3; ++count)
        group->add<Tile>({}, 10, 10);
    twoRows.doLayout(*group);
    // Three children in two rows fill the first column from top to bottom before the second
    // begins.
    EXPECT_EQ(positionsIn(group), Points({{0, 0}, {0, 15}, {15, 0}}));
    twoRows.setGapX(0);
    // The first run settled on two columns. Later runs keep that number and fill row by row, so
    // the second child moves from below the first to beside it.
    EXPECT_EQ(positionsIn(group), Points({{0, 0}, {10, 0}, {0, 15}}));
}

TEST_F(LayoutTest, ConstraintsStretchPinAndCentre) {
    auto* group = screen->add<Group>({.frame = {0, 0, 100, 200}});
    auto* stretched = group->add<Tile>();
    // A constraint may be given as text, and its fraction is dropped: 100 - 12 - 10 leaves a width
    // of 78.
    stretched->setLeft(QString("12"));
    stretched->setRight(10.9);
    auto* pinned = group->add<Tile>({}, 20, 20);
    pinned->setRight(5);
    pinned->setBottom(5);
    group->add<Tile>({.horizontalCenter = 0, .verticalCenter = 7}, 31, 20);
    // Half of 100 - 101 is -0.5, which is rounded down to -1 and not towards zero, just as 34.5
    // becomes 34 above.
    group->add<Tile>({.horizontalCenter = 0}, 101, 20);
    validate();
    EXPECT_EQ(positionsIn(group), Points({{12, 0}, {75, 175}, {34, 97}, {-1, 0}}));
    EXPECT_EQ(QSizeF(stretched->width(), stretched->height()), QSizeF(78, 200));
}

TEST_F(LayoutTest, AResizeReachesEveryAncestorWithinOneFrame) {
    auto* column = screen->add<VGroup>({}, 0);
    auto* tile = column->add<HGroup>()->add<Group>()->add<Tile>();
    auto* next = column->add<Tile>();
    validate();
    tile->setHeight(250);
    // The new height has to pass through the inner group and the row to the column and the screen
    // in this single tick, without waiting a frame for each level.
    Frame::getInstance().tick();
    EXPECT_EQ(next->y(), 250);
    EXPECT_EQ(screen->height(), 350);
}

TEST_F(LayoutTest, AGroupKeepsALayoutOfTheSameKindAndReplacesAllItsChildren) {
    auto* row = screen->add<HGroup>({}, 5);
    row->add<Tile>();
    // The row already has a horizontal layout, so it keeps that one with its gap of 5, and the 50
    // is ignored.
    row->setLayout(Layout::horizontal(50));
    row->setChildren({make<Tile>(10, 10), make<Tile>(10, 10)});
    validate();
    EXPECT_EQ(positionsIn(row), Points({{0, 0}, {15, 0}}));
    row->setGap(1);
    EXPECT_EQ(positionsIn(row), Points({{0, 0}, {11, 0}}));
}

TEST_F(LayoutTest, AViewStackShowsOneChildAndWaitsForOneThatIsMissing) {
    auto* stack = screen->add<ViewStack>();
    auto* first = stack->add<Tile>();
    auto* second = stack->add<Tile>();
    listen(second, Component::SHOW);
    validate();
    stack->setSelectedChild(second);
    // There is no child at index 2 yet. The request replaces the pending one for the second child,
    // which is therefore never shown, and the first stays visible until the third arrives.
    stack->setSelectedIndex(2);
    validate();
    EXPECT_TRUE(first->isDrawn());
    EXPECT_THAT(heard, IsEmpty());

    auto* third = stack->add<Tile>();
    validate();
    EXPECT_TRUE(third->isDrawn());
    EXPECT_FALSE(first->isDrawn() || second->isDrawn());
}

} // namespace
} // namespace brisko::test
