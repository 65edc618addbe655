#include "framework/ui/controls/CheckBox.h"

#include "framework/ui/controls/Label.h"
#include "framework/ui/core/Style.h"
#include "platform/input/MouseEvent.h"

#include <algorithm>

namespace brisko {
namespace {

constexpr double BOX_SIZE = 64;
constexpr double LABEL_X = 70;

} // namespace

CheckBox::CheckBox(const QString& label, const Callback<void(MouseEvent&)>& onClick) : labelText_(label) {
    addEventListener(MouseEvent::CLICK, this, &CheckBox::flip);
    if (onClick)
        addEventListener(MouseEvent::CLICK, onClick);
}

void CheckBox::setSelected(bool selected) {
    selected_ = selected;
    if (ticked_.object)
        ticked_.object->setVisible(selected);
    if (clear_.object)
        clear_.object->setVisible(!selected);
}

void CheckBox::setLabel(const QString& label) {
    if (std::exchange(labelText_, label) != label)
        invalidateDisPlayList();
}

void CheckBox::setStylekind(int kind) {
    label_->setStylekind(kind);
    invalidateDisPlayList();
}

void CheckBox::setEnabled(bool enabled) {
    Component::setEnabled(enabled);
    setMouseChildren(false);
}

void CheckBox::changeSkin(Face& face, const Skin& source) {
    if (!source || source == face.source)
        return;
    if (face.object)
        face.object->removeFromParent();
    face = {source, source.create()};
    if (face.object)
        addChildAt(face.object, 0);
    setSelected(selected_);
    invalidateDisPlayList();
}

void CheckBox::createChildren() {
    changeSkin(clear_, Style::checkBoxSkin);
    changeSkin(ticked_, Style::checkBoxSelectedSkin);
    label_ = add<Label>({}, labelText_);
    label_->setStylekind(Style::SHOW_STYLEKIND_BASETEXT);
    setButtonMode(true);
    setMouseChildren(false);
}

void CheckBox::measure() {
    setMeasuredWidth(label_->width() + BOX_SIZE);
    setMeasuredHeight(std::max(label_->height(), BOX_SIZE));
}

void CheckBox::updateDisplayList() {
    label_->setText(labelText_);
    label_->validateNow();
    Component::updateDisplayList();
    label_->move(LABEL_X, (BOX_SIZE - label_->height()) / 2);
    graphics().clear().beginFill(0, 0).drawRect(0, 0, width(), height()); // so that the gap takes taps too
}

} // namespace brisko
