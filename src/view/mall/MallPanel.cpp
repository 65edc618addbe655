/*
 * Shows the mall's items in a list and owns the detail pop-up that its rows fill. The rows come
 * from a bus notice, which replaces the whole list.
 */
#include "view/mall/MallPanel.h"

#include "model/ApplicationCMD.h"
#include "view/mall/MallItemDetail.h"
#include "view/mall/MallItemRender.h"

namespace brisko {

void MallPanel::createChildren() {
    addList()->rows<MallItemRender>();
    itemMallDetail = addPopUp<MallItemDetail>("itemMallDetail");
    // Comes last, because a notice handled earlier would find no list to fill.
    mediator_.initialized(this);
}

void MallPanel::clear() {
    itemMallDetail->hide();
    dropList();
}

BusInterests MallPanel::listResponderinterests() const {
    return {ApplicationCMD::GC_MALL_ITEM_LIST};
}

void MallPanel::handleResponder(const Notice& notice) {
    notice.on(ApplicationCMD::GC_MALL_ITEM_LIST, this, &MallPanel::showItems);
}

void MallPanel::showItems(const List<MallItemInfo>& items) {
    itemList->setItems(items);
}

} // namespace brisko
