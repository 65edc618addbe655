#include "framework/ui/controls/RadioButton.h"

#include "framework/ui/controls/Label.h"
#include "framework/ui/core/Style.h"
#include "platform/core/Singleton.h"
#include "platform/input/MouseEvent.h"

namespace brisko {
namespace {

constexpr double SIZE = 44;
constexpr double LABEL_X = 50;

std::vector<RadioButton*>& allButtons() {
    return immortal<std::vector<RadioButton*>>();
}

Ref<Sprite> makeFace(const Skin& skin, const Filter& shadow) {
    const Ref<Sprite> holder = make<Sprite>();
    if (const Ref<DisplayObject> picture = skin.create()) {
        picture->setWidth(SIZE);
        picture->setHeight(SIZE);
        holder->addChild(picture);
    }
    holder->setFilters({shadow});
    return holder;
}

} // namespace

RadioButton::RadioButton(const QString& label, bool selected, const Callback<void(MouseEvent&)>& onClick)
    : labelText_(label), groupName_(QStringLiteral("defaultRadioGroup")), selected_(selected) {
    allButtons().push_back(this);
    addEventListener(MouseEvent::CLICK, this, &RadioButton::select, {.priority = 1});
    if (onClick)
        addEventListener(MouseEvent::CLICK, onClick);
}

RadioButton::~RadioButton() {
    std::erase(allButtons(), this);
}

void RadioButton::setSelected(bool selected) {
    selected_ = selected;
    mark_->setVisible(selected);
    if (!selected)
        return;
    for (RadioButton* other : allButtons()) {
        if (other != this && other->selected_ && other->groupName_ == groupName_)
            other->setSelected(false);
    }
}

void RadioButton::setLabel(const QString& label) {
    labelText_ = label;
    invalidateDisPlayList();
}

void RadioButton::setLableSize(int size) {
    label_->setFontSize(size);
    invalidateDisPlayList();
}

void RadioButton::setStylekind(int kind) {
    label_->setStylekind(kind);
    invalidateDisPlayList();
}

void RadioButton::setEnabled(bool enabled) {
    Component::setEnabled(enabled);
    setMouseChildren(false);
}

void RadioButton::createChildren() {
    add(makeFace(Style::radioBtnSkin, getShadow(2, true)));
    mark_ = add(makeFace(Style::radioBtnSelectedSkin, getShadow(1)));
    label_ = add<Label>();
    updateDisplayList();
    setButtonMode(true);
    setMouseChildren(false);
    setSelected(selected_);
}

void RadioButton::measure() {
    setMeasuredWidth(label_->width() + SIZE);
    setMeasuredHeight(SIZE);
}

void RadioButton::updateDisplayList() {
    label_->setText(labelText_);
    label_->validateNow();
    Component::updateDisplayList();
    label_->move(LABEL_X, (SIZE - label_->height()) / 2);
    graphics().clear().beginFill(0, 0).drawRect(0, 0, width(), height()); // so that the gap takes taps too
}

} // namespace brisko
