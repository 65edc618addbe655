/*
 * Builds the scrolling list that the mall's tabs share, and empties it again. Both calls rely on
 * the same two members, so addList() has to run before dropList().
 */
#include "view/mall/MallTab.h"

#include "components/Theme.h"

namespace brisko {

DataGroup* MallTab::addList(double top) {
    const Box frame = Box{0, 0, AREA.width, AREA.height}.below(top).above(Theme::gap);
    itemScroller = add<AdvanceScroller>({.name = "itemScroller", .frame = frame});
    return itemList = itemScroller->add(Theme::list(), {.name = "itemList"});
}

void MallTab::dropList() {
    itemList->setDataProvider(nullptr);
    itemScroller->setVerticalScrollPosition(0);
}

} // namespace brisko
