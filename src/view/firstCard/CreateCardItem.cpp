/*
 * Draws one selectable card and reports a tap through the callback given to setFun. Brightness
 * alone marks the choice, and dimming the other cards is left to the owner.
 */
#include "view/firstCard/CreateCardItem.h"

#include "components/Theme.h"
#include "framework/utils/ColorUtil.h"
#include "model/ids/CardTypes.h"
#include "model/records/CardRecords.h"
#include "services/ResourcePath.h"

namespace brisko {
namespace {

constexpr double SIZE = 90;
constexpr double DIM_ALPHA = 0.5;

} // namespace

void CreateCardItem::createChildren() {
    ImageItemRender::createChildren();
    setActualSize(SIZE, SIZE);
    // Fetched before the label is moved to index 0, where this call would find the label instead.
    picture = getChildAt(0);
    // The width is the card's 90 plus 18 on either side, which keeps the name centred below it.
    cardName = add(Theme::label({}, Theme::body.sized(20).centered()), {.name = "cardName", .frame = {-18, 96, 126}});
    setChildIndex(cardName, 0);
    addEventListener(MouseEvent::CLICK, this, &CreateCardItem::onClick);
}

void CreateCardItem::setData(const ListItem& data) {
    using Card = CardEntitySimpleClientInfo;
    cardInfo_ = data.is<Shared<Card>>() ? data.record<Card>() : nullptr;
    if (!cardInfo_)
        return;
    ColorUtil::addColorRing(picture, QualityType::getColor(cardInfo_->quality));
    cardName->setText(cardInfo_->name.isEmpty() ? "test" : cardInfo_->name);
    setSource(ResourcePath::getSmallCard(cardInfo_->smallIconId));
    // A new record starts dim, so a choice has to be lit after the data is set.
    setAlphaOff();
    invalidateDisPlayList();
}

void CreateCardItem::setAlphaOn() {
    picture->setAlpha(1);
}

void CreateCardItem::setAlphaOff() {
    picture->setAlpha(DIM_ALPHA);
}

void CreateCardItem::onClick() {
    setAlphaOn();
    onChosen_(*this);
}

} // namespace brisko
