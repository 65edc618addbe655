#pragma once

#include "framework/ui/containers/Group.h"
#include "model/records/RecordsFwd.h"

namespace brisko {

class BitmapImage;
class Label;

/// One item shown as a treasure: its big picture in a frame, and its name. It is as large as a card's face.
class TreasureDetail : public Group {
public:
    static constexpr double WIDTH = 440;
    static constexpr double HEIGHT = 560;

    const Shared<BagItemInfo>& data() const { return data_; }
    /// Without a record the frame is empty.
    void setData(const Shared<BagItemInfo>& item);

private:
    void createChildren() override;

    Shared<BagItemInfo> data_;
    BitmapImage* bg = nullptr;
    Label* itemName = nullptr;
};

} // namespace brisko
