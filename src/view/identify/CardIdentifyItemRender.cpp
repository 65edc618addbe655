/*
 * Draws one card of the identify list as a picture with a quality ring and a name on a plaque, and
 * asks the server about the card when it is tapped. `createChildren` builds the parts once, and
 * `setData` refills them for each record, so it must set every look that depends on the record.
 */
#include "view/identify/CardIdentifyItemRender.h"

#include "components/Theme.h"
#include "framework/ui/core/Style.h"
#include "framework/utils/ColorUtil.h"
#include "model/ids/CardTypes.h"
#include "model/records/CardRecords.h"
#include "net/CardidentifyMessages.h"
#include "platform/text/TextField.h"
#include "services/ResourcePath.h"

namespace brisko {

namespace {

constexpr double NEVER_HAD_ALPHA = 0.5;
constexpr Theme::TextStyle NAME_STYLE = Theme::body.sized(20).withOutline().centered();
/// A long name shrinks as far as this before it is cut.
constexpr int SMALLEST_NAME_SIZE = 16;
/// Keeps the name clear of the plaque's rim on either side.
constexpr double NAME_INSET = 10;
constexpr Box NAME_FRAME{CardIdentifyItemRender::PLAQUE.x + NAME_INSET, CardIdentifyItemRender::SIZE + 6,
                         CardIdentifyItemRender::PLAQUE.width - 2 * NAME_INSET};

/// The largest size, down to `SMALLEST_NAME_SIZE`, at which the name fits on one line of the name's frame.
int fittingSize(const QString& name) {
    const auto measure = make<TextField>();
    // Tries 20, 19, 18, 17 and 16. The last is returned even if the name is still too wide, which
    // ends the loop, so the style's size must not start below the smallest.
    for (int size = NAME_STYLE.size;; --size) {
        measure->setDefaultTextFormat({.font = Style::fontName, .size = size, .bold = NAME_STYLE.bold});
        measure->setText(name);
        // The field keeps a gutter on both sides, so the text has less room than the frame is
        // wide.
        if (size == SMALLEST_NAME_SIZE || measure->textWidth() <= NAME_FRAME.width - 2 * TextField::GUTTER)
            return size;
    }
}

} // namespace

void CardIdentifyItemRender::createChildren() {
    setActualSize(SIZE, SIZE);
    // The plaque is added before the base class adds its children, so it lies beneath them.
    add(Theme::panel(Theme::Panel::Row), {.frame = PLAQUE});
    ImageItemRender::createChildren();
    // The last child is the base class's picture only at this moment, so this must stay ahead of
    // adding the name.
    picture = children().back();
    cardName = add(Theme::label({}, NAME_STYLE), {.name = "cardName", .frame = NAME_FRAME});
    addEventListener(MouseEvent::CLICK, this, &CardIdentifyItemRender::onClick);
}

void CardIdentifyItemRender::setData(const ListItem& data) {
    ImageItemRender::setData(data);
    const auto entry = data.record<CardIdentifyClientInfo>();
    if (!entry)
        return;
    ColorUtil::addColorRing(picture, QualityType::getColor(entry->quality));
    const QString name = entry->name.isEmpty() ? "test" : entry->name;
    // Measured again for each record, so a short name after a long one returns to full size.
    cardName->setFontSize(fittingSize(name));
    cardName->setText(name);
    setSource(ResourcePath::getSmallCard(entry->smallIconId));
    // Both cases set the alpha, because the tile may have shown a card of the other kind before.
    picture->setAlpha(entry->had == 0 ? NEVER_HAD_ALPHA : 1);
}

void CardIdentifyItemRender::onClick() {
    // The record is read at the time of the tap, so the query is for the card now shown. Without a
    // record nothing is sent.
    if (const auto entry = data().record<CardIdentifyClientInfo>())
        CG_QUERY_CARD_IDENTIFY_INFO(entry->cardType, entry->cardModelId);
}

} // namespace brisko
