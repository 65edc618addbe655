#pragma once

#include "components/lists/ImageItemRender.h"
#include "model/records/RecordsFwd.h"

namespace brisko {

class DataGroup;
class Group;
class Label;

/// One of a hero's equipment places. A tap offers to fill it, or shows the card that is in it.
class ArrayEquipmentItemRender : public ImageItemRender {
public:
    /// Puts the rack of these tiles beside a lineup's hero, and returns its list.
    static DataGroup* addRack(Group& screen);

    void setData(const ListItem& data) override;

    Shared<EquipmentSlotClientInfoData> equimentInfo;
    /// The slot that the lineup screen showed when the tile was filled.
    int HeroSlot = 0;
    Label* equipmentName = nullptr;

protected:
    void createChildren() override;

private:
    void onTap();
};

} // namespace brisko
