/*
 * Fills a pop-up with the picture, name and description of one item. show() replaces all three on
 * each call, so nothing of the last item remains, and both the close button and the confirm button
 * just hide the pop-up.
 */
#include "view/climb/ClimbItemInfo.h"

#include "components/FramedPicture.h"
#include "components/Theme.h"
#include "components/text/DescriptionLines.h"
#include "model/locale/LocaleManager.h"
#include "model/records/AdventureRecords.h"
#include "services/ResourcePath.h"

namespace brisko {

namespace {

constexpr int TREASURE_TYPE = 3;

} // namespace

void ClimbItemInfo::createChildren() {
    auto* frame = add(Theme::popUp(tr("Climb.itemDetail"), {580, 780}, {this, &ClimbItemInfo::hide}));
    frame->closeButton->setName("bt_Close");
    bg = addFramedPicture(*frame, "bg", {143, 86, 294, 378});
    itemName = frame->add(Theme::label({}, Theme::title), {.name = "itemName", .frame = {30, 480, 520}});
    description = frame->add<DescriptionLines>({.frame = {30, 528}});
    frame->add(Theme::button(tr("common.sure"), {this, &ClimbItemInfo::hide}, Theme::Tint::Brass),
               {.name = "bt_Ok", .frame = {190, 680}});
}

void ClimbItemInfo::show(const TowerItemRewardInfoData& item) {
    setVisible(true);
    // Type 3 takes its picture from the treasure art and any other type from the bag item art. The
    // same largeIcon is looked up in either case, so the type has to be right for the picture to
    // match.
    bg->setSource(item.type == TREASURE_TYPE ? ResourcePath::getBigTreasure(item.largeIcon)
                                             : ResourcePath::getBigBagItemPath(item.largeIcon));
    itemName->setText(item.name);
    description->show(item.description);
}

} // namespace brisko
