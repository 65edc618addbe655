/*
 * Fills the bag screen from server notices. Each time it is shown it asks the server for the bag;
 * the answer comes back through the mediator to handleResponder(), which replaces the whole list
 * or changes a single count. The rows are bound to bagItemList, so both paths work on that list
 * and leave the drawing to it.
 */
#include "view/bag/ItemLayer.h"

#include "components/Theme.h"
#include "components/figures/PlayerInfoFace.h"
#include "components/lists/Placard.h"
#include "model/ApplicationCMD.h"
#include "model/ids/GameFuncType.h"
#include "model/locale/LocaleManager.h"
#include "model/records/ShopRecords.h"
#include "net/GamefuncMessages.h"
#include "view/bag/BagItemDetail.h"
#include "view/bag/BagItemRender.h"

namespace brisko {

void ItemLayer::createChildren() {
    add(Theme::screenBackground(Theme::Scene::Cabin));
    add(Theme::mask(), {.touchable = false, .alpha = 0.8});
    add<PlayerInfoFace>({.frame = Theme::headerArea});
    add(Theme::titleBar(tr("BagItem.title")));
    itemScroller = add<AdvanceScroller>({.name = "itemScroller", .frame = Theme::listArea});
    itemList = itemScroller->add(Theme::list(), {.name = "itemList"})->rows<BagItemRender>();
    itemList->setDataProvider(bagItemList);
    empty = add<Placard>({.name = "empty", .frame = {70, 320}, .visible = false}, "chest", tr("BagItem.empty"));
    itemDetail = add<BagItemDetail>({.name = "itemDetail", .visible = false});
    // Comes last because a notice may arrive from here on, and showItems() uses the placard and
    // the detail without checking them.
    mediator_.initialized(this);
}

void ItemLayer::onShow() {
    GamefuncCGMessage::CG_CLICK_FUNC(GameFuncType::BAG_ITEM);
}

BusInterests ItemLayer::listResponderinterests() const {
    return {ApplicationCMD::GC_BAG_ITEM_LIST, ApplicationCMD::GC_UPDATE_ITEM};
}

void ItemLayer::handleResponder(const Notice& notice) {
    notice.on(ApplicationCMD::GC_BAG_ITEM_LIST, this, &ItemLayer::showItems);
    notice.on(ApplicationCMD::GC_UPDATE_ITEM, this, &ItemLayer::updateCount);
}

void ItemLayer::showItems(const List<BagItemInfo>& items) {
    bagItemList->setSource(items);
    empty->setVisible(items.empty());
    itemDetail->setVisible(false);
}

void ItemLayer::updateCount(int bagItemId, int count) {
    // An id that is not in the list is ignored, and a count of 0 keeps its row.
    const auto item = std::ranges::find(*bagItemList, bagItemId, &BagItemInfo::bagItemID);
    if (item == bagItemList->end())
        return;
    (*item)->itemNum = count;
    // The record was changed in place, so the list has to be told which index to refresh.
    bagItemList->updataItemAt(int(item - bagItemList->begin()));
}

} // namespace brisko
