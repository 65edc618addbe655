#include "components/lists/ButtonItemRender.h"

#include "framework/ui/controls/Label.h"
#include "framework/ui/core/Style.h"

namespace brisko {

void ButtonItemRender::setNameLabel(const QString& text) {
    if (!nameLabel_) {
        nameLabel_ = add<Label>();
        nameLabel_->setAlign(TextAlign::Center);
    }
    addChild(nameLabel_);
    nameLabel_->setText(text);
    nameLabel_->validateNow();
    nameLabel_->setY(height());
    setNameLabelXValue();
}

void ButtonItemRender::setNameLabelXValue() {
    if (nameLabel_)
        nameLabel_->setX((width() - nameLabel_->width()) / 2);
}

void ButtonItemRender::init() {
    Button::init();
    setToggle(true);
    kindstyle(Style::SHOW_STYLEKIND_LISTBTN);
}

} // namespace brisko
