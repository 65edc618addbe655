/*
 * Links a row's check box to the list of chosen cards kept by EnhanceCardCheckboxBag. The row only
 * looks ticked or not; the bag decides what is chosen and may flip the row back.
 */
#include "view/enhance/CardItemCheckboxRender.h"

#include "framework/ui/controls/CheckBox.h"
#include "platform/input/MouseEvent.h"
#include "view/cards/CardInfo.h"
#include "view/enhance/EnhanceCardCheckboxBag.h"
#include "view/enhance/EnhanceLayer.h"

namespace brisko {

void CardItemCheckboxRender::createChildren() {
    CardRow::createChildren();
    checkboxitem = addChoice("checkboxitem", make<CheckBox>());
    checkboxitem->addEventListener(MouseEvent::CLICK, this, &CardItemCheckboxRender::onBoxTap);
}

void CardItemCheckboxRender::draw(const CardEntitySimpleClientInfo& card) {
    CardRow::draw(card);
    // Newly drawn data starts unticked, whatever the row showed before.
    setTicked(false);
}

void CardItemCheckboxRender::setTicked(bool ticked) {
    checkboxitem->setSelected(ticked);
    setHighlighted(ticked);
}

void CardItemCheckboxRender::flip() {
    setTicked(!checkboxitem->selected());
}

void CardItemCheckboxRender::onBoxTap() {
    // The box has already changed by now, so only the highlight has to follow.
    setHighlighted(checkboxitem->selected());
    if (!cardId().isNone())
        report();
}

void CardItemCheckboxRender::headinfo_click() {
    if (cardId().isNone())
        return;
    // Reporting comes before flipping. If the bag refuses, it flips the row on and the flip below
    // turns it off again.
    report();
    flip();
}

void CardItemCheckboxRender::report() {
    ancestor<EnhanceCardCheckboxBag>()->setsacrifice(cardId());
}

void CardItemCheckboxRender::onHead() {
    ancestor<EnhanceLayer>()->openRowInfo(cardId(), CardInfo::SACRIFICE_PICKER, index());
}

} // namespace brisko
