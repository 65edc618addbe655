#pragma once

#include "framework/ui/containers/Group.h"

namespace brisko {

class BitmapImage;
class DescriptionLines;
class Label;
struct TowerItemRewardInfoData;

/// The pop-up that describes an item won in a tower.
class ClimbItemInfo : public Group {
public:
    void show(const TowerItemRewardInfoData& item);
    void hide() { setVisible(false); }

private:
    void createChildren() override;

    BitmapImage* bg = nullptr;
    Label* itemName = nullptr;
    DescriptionLines* description = nullptr;
};

} // namespace brisko
