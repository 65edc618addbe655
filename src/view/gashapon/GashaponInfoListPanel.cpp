/*
 * Lists the cards of a draw in a scrolling sheet that is filled before it is shown.
 */
#include "view/gashapon/GashaponInfoListPanel.h"

#include "model/locale/LocaleManager.h"
#include "view/gashapon/BoughtListItemRender.h"
#include "view/mall/WideSheet.h"

namespace brisko {

void GashaponInfoListPanel::createChildren() {
    auto* window = WideSheet::addTo(*this, tr("MallItem.drawResult"), "bt_Close", {this, &GashaponInfoListPanel::hide});
    scroller = window->add<AdvanceScroller>({.frame = WideSheet::listArea});
    infoList = scroller->add(Theme::list(), {.name = "infoList"})->rows<BoughtListItemRender>();
}

void GashaponInfoListPanel::setGashaponResult(const List<CardData>& cards) {
    infoList->setItems(cards);
    // The same panel serves draw after draw, so without this a new list could open where the last
    // one was scrolled to.
    scroller->setVerticalScrollPosition(0);
}

} // namespace brisko
