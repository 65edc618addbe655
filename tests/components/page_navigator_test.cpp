/*
 * Checks that a PageNavigator cuts a list of numbers into pages for a DataGroup and keeps the two
 * in step. Each test changes the page, the numbers or the page count, then compares the rows now
 * shown, the label and the PAGE_CHANGED events heard. With nine numbers and four to a page there
 * are three pages.
 */
#include "components/lists/PageNavigator.h"
#include "framework/ui/containers/DataGroup.h"
#include "framework/ui/containers/ItemRender.h"
#include "framework/ui/controls/Label.h"
#include "tests/support/ToolkitTest.h"

#include <gmock/gmock.h>

namespace brisko::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class NumberRow : public ItemRender {
    void createChildren() override { add<Tile>({}, 600, 100); }
};

class PageNavigatorTest : public ToolkitTest {
protected:
    PageNavigatorTest() {
        pager->setDataProvider(numbers);
        pager->setTarget(list);
        listen(pager, PageNavigator::PAGE_CHANGED);
        validate();
    }

    // Reads the values back from the rows themselves, so it shows what the list displays and not
    // what the pager reckons.
    std::vector<int> shown() const {
        std::vector<int> values;
        for (int index = 0; index < list->numChildren(); ++index)
            values.push_back(list->rowAt(index)->data().as<int>());
        return values;
    }

    Ref<ArrayList<int>> numbers = make<ArrayList<int>>(std::vector{1, 2, 3, 4, 5, 6, 7, 8, 9});
    DataGroup* list = screen->add<DataGroup>({}, Layout::vertical(0))->rows<NumberRow>();
    PageNavigator* pager = screen->add<PageNavigator>({.frame = {0, 600}});
};

TEST_F(PageNavigatorTest, ButtonsAndSwipesTurnThePagesWithinTheList) {
    tap(pager->getChildByName("prevPage"));
    EXPECT_THAT(heard, IsEmpty());
    tap(pager->getChildByName("nextPage"));
    EXPECT_THAT(shown(), ElementsAre(5, 6, 7, 8));
    // The first swipe reaches page 3 and the second has nowhere to go. So three events are heard
    // in all: the button, this swipe and the one back.
    for (int swipes = 0; swipes < 2; ++swipes)
        gestures::drag({400, 50}, {100, 50});
    EXPECT_THAT(shown(), ElementsAre(9));
    EXPECT_EQ(pager->label->text(), "3 / 3");
    gestures::drag({100, 50}, {400, 50});
    EXPECT_EQ(pager->currentPage(), 2);
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(PageNavigatorTest, PagesFollowTheListAsItIsAfterEachChange) {
    // A page beyond the end is cut to the last, page 3. Its event is taken out of the record so
    // that the final check sees only what follows.
    pager->setCurrentPage(99);
    takeHeard();
    // Eight numbers fill two pages, so page 3 falls back to 2 without an event.
    numbers->removeItemAt(0);
    EXPECT_THAT(shown(), ElementsAre(6, 7, 8, 9));
    EXPECT_EQ(pager->label->text(), "2 / 2");
    pager->setDataProvider(nullptr);
    // The pager has let go of this list, so an addition must not bring rows back.
    numbers->addItem(10);
    EXPECT_THAT(shown(), IsEmpty());
    EXPECT_EQ(pager->label->text(), "1 / 1");
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(PageNavigatorTest, AnOwnersPageCountMayExceedTheList) {
    pager->setTotalPage(5);
    pager->setCurrentPage(5);
    EXPECT_THAT(shown(), IsEmpty());
    // Lowering the count below the current page pulls the pager back to page 1.
    pager->setTotalPage(1);
    EXPECT_THAT(shown(), ElementsAre(1, 2, 3, 4));
}

} // namespace
} // namespace brisko::test
