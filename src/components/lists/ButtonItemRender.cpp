/*
 * Sets up a toggle button as a list row and hangs an optional name below its bottom edge, creating
 * the label on first use.
 */
#include "components/lists/ButtonItemRender.h"

#include "framework/ui/controls/Label.h"
#include "framework/ui/core/Style.h"

namespace brisko {

void ButtonItemRender::setNameLabel(const QString& text) {
    if (!nameLabel) {
        nameLabel = add<Label>();
        nameLabel->setAlign(TextAlign::Center);
    }
    addChild(nameLabel);
    nameLabel->setText(text);
    // The label must be measured before it is centred: 60 wide under a button of 100, it starts at
    // 20.
    nameLabel->validateNow();
    nameLabel->setY(height());
    setNameLabelXValue();
}

void ButtonItemRender::setNameLabelXValue() {
    if (nameLabel)
        nameLabel->setX((width() - nameLabel->width()) / 2);
}

void ButtonItemRender::init() {
    Button::init();
    setToggle(true);
    kindstyle(Style::SHOW_STYLEKIND_LISTBTN);
}

} // namespace brisko
