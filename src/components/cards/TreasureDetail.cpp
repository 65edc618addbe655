#include "components/cards/TreasureDetail.h"

#include "components/DownloadImage.h"
#include "components/Theme.h"
#include "model/records/ShopRecords.h"
#include "services/ResourcePath.h"

namespace brisko {

void TreasureDetail::createChildren() {
    setActualSize(WIDTH, HEIGHT);
    add(Theme::picture("Art('cardAssets/blank.png')"), {.frame = {10, 10}});
    bg_ = add<DownloadImage>({.name = "bg", .frame = {10, 10, 420, 540}});
    bg_->setDefaultSource("Art('cardAssets/blank.png')");
    add(Theme::picture("Art('cardAssets/treasure/frame.png')"));
    add(Theme::picture("Art('cardAssets/treasure/plate.png')"), {.frame = {20, 446}});
    itemName_ =
        add<Group>({.frame = {60, 446, 320, 92}})
            ->add(Theme::paragraph({}, Theme::title), {.name = "itemName", .frame = {0, 0, 320}, .verticalCenter = -1});
    itemName_->setMaxHeight(92);
}

void TreasureDetail::setData(const Shared<BagItemInfo>& item) {
    data_ = item;
    bg_->setSource(item ? ResourcePath::getBigTreasure(item->bigItemIcon) : QString());
    itemName_->setText(item ? QString(item->itemName) : QString());
}

} // namespace brisko
