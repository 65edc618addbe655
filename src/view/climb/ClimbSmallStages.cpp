/*
 * Pages through the stages of one tower by arrows, by wide transparent tap areas or by swipes. All
 * of these end in the same PageNavigator, which feeds the current page's stages to the list's
 * rows.
 */
#include "view/climb/ClimbSmallStages.h"

#include "components/Theme.h"
#include "components/lists/PageNavigator.h"
#include "net/ClimbMessages.h"
#include "view/climb/ClimbSmallItemRender.h"

namespace brisko {

void ClimbSmallStages::createChildren() {
    add(Theme::mask(), {.frame = Theme::contentArea, .alpha = 0}); // A swipe may begin beside the rows.
    title = addTitleStrip(58, [] { ClimbCGMessage::CG_ENTER_CLIMB(); });
    auto* dataList = add<DataGroup>({.name = "dataList", .frame = {40, 199}}, Layout::vertical(4));
    page = add<PageNavigator>({.name = "page", .frame = {0, 795, Theme::screen.width}});
    add(Theme::mask(), {.name = "prevArea", .frame = {0, 800, 270, 100}, .alpha = 0})
        ->addEventListener(MouseEvent::CLICK, page, &PageNavigator::onPrev);
    add(Theme::mask(), {.name = "nextArea", .frame = {380, 800, 270, 100}, .alpha = 0})
        ->addEventListener(MouseEvent::CLICK, page, &PageNavigator::onNext);

    // Five stages therefore make three pages, the last with one row.
    page->setPageSize(2);
    page->setTarget(dataList->rows<ClimbSmallItemRender>());
    addEventListener(SwipeEvent::SWIPE, this, &ClimbSmallStages::onSwipe);
}

void ClimbSmallStages::update(const QString& towerName, const List<TowerQuestInfoData>& stages) {
    title->setText(towerName);
    // The exchange stores the new name and returns the old one for the comparison. A refresh of
    // the same tower thus leaves the player on page 2, while another tower starts at page 1.
    if (std::exchange(titleName_, towerName) != towerName)
        page->setCurrentPage(1);
    page->setDataProvider(make<ArrayList<Shared<TowerQuestInfoData>>>(stages));
}

void ClimbSmallStages::onSwipe(SwipeEvent& swipe) {
    swipe.stopPropagation();
    // Dragging to the right goes back a page; a swipe with no sideways offset does nothing.
    if (swipe.offsetX > 0)
        page->onPrev();
    else if (swipe.offsetX < 0)
        page->onNext();
}

} // namespace brisko
