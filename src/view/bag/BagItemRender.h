#pragma once

#include "framework/ui/containers/ItemRender.h"
#include "model/records/RecordsFwd.h"

namespace brisko {

class Button;
class DownloadImage;
class Label;
class PriceTag;

/// A row of the bag. Its picture opens the item's detail.
class BagItemRender : public Row<BagItemInfo> {
public:
    /// Whether using the item would do anything. The server remains the judge.
    bool IfEnable() const;

private:
    void createChildren() override;
    void draw(const BagItemInfo& item) override;
    void showDescription(const QString& text);
    void showUsability();

    void openDetail();
    void itemUse_clickHandler();
    void itemBuy_clickHandler();

    Component* background = nullptr;
    DownloadImage* itemIcon = nullptr;
    Label* itemName = nullptr;
    Label* itemDescription = nullptr;
    Group* itemNumGroup = nullptr;
    Label* itemNum = nullptr;
    PriceTag* price = nullptr;
    Button* itemUse = nullptr;
    Button* itemBuy = nullptr;
};

} // namespace brisko
