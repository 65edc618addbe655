#include "view/identify/CardIdentifyItemRender.h"

#include "components/Theme.h"
#include "framework/utils/ColorUtil.h"
#include "model/ids/CardTypes.h"
#include "model/records/CardRecords.h"
#include "net/CardidentifyMessages.h"
#include "services/ResourcePath.h"

namespace brisko {

namespace {

constexpr double NEVER_HAD_ALPHA = 0.5;

} // namespace

void CardIdentifyItemRender::createChildren() {
    setActualSize(SIZE, SIZE);
    add(Theme::panel(Theme::Panel::Row), {.frame = PLAQUE});
    ImageItemRender::createChildren();
    picture = children().back();
    cardName = add(Theme::label({}, Theme::body.sized(20).withOutline().centered()),
                   {.name = "cardName", .frame = {PLAQUE.x, SIZE + 6, PLAQUE.width}});
    addEventListener(MouseEvent::CLICK, this, &CardIdentifyItemRender::onClick);
}

void CardIdentifyItemRender::setData(const ListItem& data) {
    ImageItemRender::setData(data);
    const auto entry = data.record<CardIdentifyClientInfo>();
    if (!entry)
        return;
    ColorUtil::addColorRing(picture, QualityType::getColor(entry->quality));
    cardName->setText(entry->name.isEmpty() ? "test" : entry->name);
    setSource(ResourcePath::getSmallCard(entry->smallIconId));
    picture->setAlpha(entry->had == 0 ? NEVER_HAD_ALPHA : 1);
}

void CardIdentifyItemRender::onClick() {
    if (const auto entry = data().record<CardIdentifyClientInfo>())
        CG_QUERY_CARD_IDENTIFY_INFO(entry->cardType, entry->cardModelId);
}

} // namespace brisko
