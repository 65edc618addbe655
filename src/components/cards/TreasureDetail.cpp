/*
 * Shows one item's large picture and name in layers stacked by the order of the add calls. setData
 * writes straight to the picture and the label, so createChildren must have run before it.
 */
#include "components/cards/TreasureDetail.h"

#include "components/DownloadImage.h"
#include "components/Theme.h"
#include "model/records/ShopRecords.h"
#include "services/ResourcePath.h"

namespace brisko {

void TreasureDetail::createChildren() {
    setActualSize(WIDTH, HEIGHT);
    add(Theme::picture("Art('cardAssets/blank.png')"), {.frame = {10, 10}});
    bg = add<DownloadImage>({.name = "bg", .frame = {10, 10, 420, 540}});
    bg->setDefaultSource("Art('cardAssets/blank.png')");
    // Added after the picture so that the frame covers its edges.
    add(Theme::picture("Art('cardAssets/treasure/frame.png')"));
    add(Theme::picture("Art('cardAssets/treasure/plate.png')"), {.frame = {20, 446}});
    itemName =
        add<Group>({.frame = {60, 446, 320, 92}})
            ->add(Theme::paragraph({}, Theme::title), {.name = "itemName", .frame = {0, 0, 320}, .verticalCenter = -1});
    // Equal to the height of the group around it, within which the name is centred.
    itemName->setMaxHeight(92);
}

void TreasureDetail::setData(const Shared<BagItemInfo>& item) {
    data_ = item;
    bg->setSource(item ? ResourcePath::getBigTreasure(item->bigItemIcon) : QString());
    itemName->setText(item ? QString(item->itemName) : QString());
}

} // namespace brisko
