#pragma once

#include "framework/ui/containers/Group.h"

namespace brisko {

class Button;
class DescriptionLines;
class DownloadImage;
class Label;
class PriceTag;
struct BagItemInfo;

/// The bag's pop-up for one item. Unlike a row, it buys without asking.
class BagItemDetail : public Group {
public:
    void setData(const BagItemInfo& item, bool usable);

private:
    void createChildren() override;
    void use();
    void buy();
    void hide() { setVisible(false); }

    int bagItemId_ = 0;
    DownloadImage* bg = nullptr;
    Label* itemName = nullptr;
    DescriptionLines* description = nullptr;
    PriceTag* itemPriceDesc = nullptr;
    Button* bt_use = nullptr;
    Button* bt_buy = nullptr;
};

} // namespace brisko
