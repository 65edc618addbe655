/*
 * Draws one card as a list row, and adds a radio button in the variant used for choosing. `draw`
 * sets each varying part anew, so nothing of a previous card remains. In the radio variant a click
 * runs `headinfo_click`, which selects the button, moves the highlight to this row and lets
 * `onChosen` store the id in the surrounding picker.
 */
#include "components/cards/CardRow.h"

#include "components/DownloadImage.h"
#include "components/Theme.h"
#include "components/cards/CardArt.h"
#include "components/cards/CardPicker.h"
#include "components/text/FormItem.h"
#include "framework/ui/controls/RadioButton.h"
#include "framework/ui/core/Style.h"
#include "framework/utils/ColorUtil.h"
#include "model/ids/CardTypes.h"
#include "model/locale/LocaleManager.h"
#include "services/ResourcePath.h"

namespace brisko {

namespace {

// The status is a set of flags, and the order of the tests is their priority: a card both fallen
// and equipped gets the fallen badge.
QString badgeOf(int status) {
    if (status & CardStatus::FALLEN)
        return "Art('cardAssets/bag/死亡.png')";
    if (status & CardStatus::EQUIPPED)
        return "Art('cardAssets/bag/装备.png')";
    if (status & CardStatus::IN_LINEUP)
        return "Art('cardAssets/bag/上阵.png')";
    return {};
}

} // namespace

void CardRow::createChildren() {
    setActualSize(WIDTH, HEIGHT);
    background = add(Theme::panel(Theme::Panel::Row), {.frame = {0, 0, WIDTH, HEIGHT}});
    wash = add(Theme::picture(), {.frame = {6, 6}});
    head = add<DownloadImage>({.name = "head", .frame = {30, 30, 112, 112}});
    head->addEventListener(MouseEvent::CLICK, this, &CardRow::onHeadTap);
    headstatus = add(Theme::picture(), {.name = "headstatus", .frame = {14, 14}, .touchable = false});
    auto* xx = add<Group>({.name = "xx", .frame = {168, 16}});
    itemname = xx->add(Theme::label({}, Theme::heading.sized(28)), {.name = "itemname", .frame = {0, 0, 284}});
    quality = xx->add<FormItem>({.name = "quality", .frame = {4, 57}}, tr("CardRow.quality"));
    level = xx->add<FormItem>({.name = "level", .frame = {4, 93}}, tr("CardRow.level"));
    for (FormItem* pair : {quality, level}) {
        pair->setStylekind(Style::SHOW_STYLEKIND_POPMSG);
        pair->setLabelColor(ColorUtil::toHexColor(Theme::mist));
    }
}

void CardRow::draw(const CardEntitySimpleClientInfo& card) {
    const QString qualityName = CardArt::nameOf(QualityType::table, card.quality);
    // An unknown quality has an empty name; it is written in white here and gets no wash below.
    const QString color =
        ColorUtil::toHexColor(qualityName.isEmpty() ? Theme::white : QualityType::getColor(card.quality));
    setHighlighted(false);
    wash->setSource(qualityName.isEmpty() ? QString()
                                          : QStringLiteral("Art('cardAssets/row/%1.png')").arg(card.quality));
    head->setSource(ResourcePath::getSmallCard(card.smallIconId));
    ColorUtil::setGreyed(*head, card.status & CardStatus::FALLEN);
    headstatus->setSource(badgeOf(card.status));
    itemname->setText(card.name);
    quality->setValue(qualityName);
    quality->setValueColor(color);
    level->setValue(QString::number(card.level));
    level->setValueColor(color);
}

// A row without data answers with no id, which the tap handlers test before they act.
Long CardRow::cardId() const {
    return data() ? data()->id : Long();
}

void CardRow::setHighlighted(bool highlighted) {
    background->setSource(Theme::skin(highlighted ? Theme::Panel::SelectedRow : Theme::Panel::Row));
}

void CardRow::onHeadTap() {
    if (!cardId().isNone())
        onHead();
}

void CardRadioRow::createChildren() {
    CardRow::createChildren();
    radio = addChoice("radio", make<RadioButton>());
    radio->addEventListener(MouseEvent::CLICK, this, &CardRadioRow::headinfo_click);
}

void CardRadioRow::draw(const CardEntitySimpleClientInfo& card) {
    CardRow::draw(card);
    // The address of the list makes the group name, so rows of one list exclude each other while
    // another list keeps its own selection.
    radio->setGroupName(QString::asprintf("cards of %p", static_cast<void*>(host())));
    // Goes with the highlight that the base `draw` has just removed. The picker's `target` is not
    // touched.
    radio->setSelected(false);
}

void CardRadioRow::headinfo_click() {
    // Set explicitly because `CardPicker::chooseRow` also comes here, without a click on the
    // button.
    radio->setSelected(true);
    if (parent()) {
        // The highlight is cleared on the siblings in the same pass. Each of them must be a
        // `CardRow`, as the reference cast throws for anything else.
        for (const Ref<DisplayObject>& row : parent()->children())
            dynamic_cast<CardRow&>(*row).setHighlighted(row == this);
    }
    if (!cardId().isNone())
        onChosen();
}

void CardRadioRow::onChosen() {
    // Outside a picker there is nowhere to store the choice, and only the look of the row changes.
    if (auto* picker = ancestor<CardPicker>())
        picker->target = cardId();
}

} // namespace brisko
