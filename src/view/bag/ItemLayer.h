/*
 * Declares the bag screen, which keeps one list of items for its whole life and updates it from
 * the notices it asks for in listResponderinterests().
 */
#pragma once

#include "components/BaseView.h"
#include "framework/core/ArrayList.h"
#include "framework/mvc/IResponder.h"
#include "framework/mvc/ResponderMediator.h"
#include "model/records/RecordsFwd.h"

namespace brisko {

class AdvanceScroller;
class BagItemDetail;
class DataGroup;

/// The bag: the items that the player holds or can buy.
class ItemLayer : public BaseView, public IResponder {
public:
    void onShow() override;

    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

    BagItemDetail* itemDetail = nullptr;

private:
    void createChildren() override;
    void showItems(const List<BagItemInfo>& items);
    void updateCount(int bagItemId, int count);

    // The pointer is const because the rows are bound to this very list once, in createChildren();
    // new data replaces its contents.
    const Ref<ArrayList<Shared<BagItemInfo>>> bagItemList = make<ArrayList<Shared<BagItemInfo>>>();
    AdvanceScroller* itemScroller = nullptr;
    DataGroup* itemList = nullptr;
    Component* empty = nullptr;
    ResponderMediator mediator_;
};

} // namespace brisko
