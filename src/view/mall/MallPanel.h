#pragma once

#include "model/records/RecordsFwd.h"
#include "view/mall/MallTab.h"

namespace brisko {

class MallItemDetail;

/// The mall's tab of items, sold for diamonds or gold.
class MallPanel : public MallTab {
public:
    void clear();

    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

    MallItemDetail* itemMallDetail = nullptr;

private:
    void createChildren() override;
    void showItems(const List<MallItemInfo>& items);
};

} // namespace brisko
