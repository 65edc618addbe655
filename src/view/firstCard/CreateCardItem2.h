#pragma once

#include "framework/ui/containers/Group.h"
#include "model/records/RecordsFwd.h"

namespace brisko {

class BitmapImage;

/// A card of the first-card carousel. The item stays at the origin; its picture moves between the slots.
class CreateCardItem2 : public Group {
public:
    /// From back to front: far left, far right, left, right, middle.
    static constexpr int SLOT_COUNT = 5;

    void update(const CardEntitySimpleClientInfo& card);
    void updateCardItem(int slot);
    void moveCardItem(int slot);

    BitmapImage* background = nullptr;

protected:
    void createChildren() override;
};

} // namespace brisko
