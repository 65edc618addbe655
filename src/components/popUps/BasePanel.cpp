/*
 * Splits a panel into two layers: the ordinary child methods are redirected to contentHolder,
 * while calls qualified with Group:: reach the panel's own child list. The holder, raw children
 * and close button live in that outer list, so replacing the content leaves them alone.
 * createChildren must run before content is added, because the redirected methods use
 * contentHolder unchecked.
 */
#include "components/popUps/BasePanel.h"

#include "framework/ui/controls/Button.h"
#include "framework/ui/managers/PopUpManager.h"
#include "platform/input/MouseEvent.h"
#include "services/EmbedResource.h"

#include <algorithm>
#include <stdexcept>

namespace brisko {

namespace {

constexpr double CLOSE_BUTTON_FROM_RIGHT = 53;

[[noreturn]] void throwAbstract() {
    throw std::logic_error("Abstract method:this method must be implemented in subClass");
}

} // namespace

void BasePanel::createChildren() {
    const auto holder = make<Group>();
    // The unqualified call would go to the override, which uses contentHolder before it is set.
    Group::addChildAt(holder, 0);
    contentHolder = holder;
    addEventListener(MouseEvent::CLICK, this, &BasePanel::onBring2Top);
}

DisplayObject* BasePanel::addChild(DisplayObject* child) {
    return contentHolder->addChild(child);
}

DisplayObject* BasePanel::addChildAt(DisplayObject* child, int index) {
    return contentHolder->addChildAt(child, index);
}

void BasePanel::setChildren(const ChildList& children) {
    contentHolder->setChildren(children);
}

DisplayObject* BasePanel::addRawChild(DisplayObject* child) {
    // The first raw child pushes the holder from 0 to 1. The second goes in at 0, below the first,
    // and the third at 1, between those two.
    return Group::addChildAt(child, std::max(getChildIndex(contentHolder) - 1, 0));
}

void BasePanel::show(const Arguments&) {
    throwAbstract();
}

void BasePanel::hide() {
    throwAbstract();
}

bool BasePanel::isOpen() const {
    throwAbstract();
}

void BasePanel::setShowCloseBtn(bool show) {
    showCloseBtn_ = show;
    if (closeBtn) {
        closeBtn->setVisible(show);
    } else if (show) {
        // The button is made on the first request to show it, so hiding one that was never shown
        // creates nothing. A click goes through onCloseHandle, which calls the subclass's hide.
        const auto button = make<Button>(QString(), Button::ClickHandler(this, &BasePanel::onCloseHandle));
        button->setCustomName(QStringLiteral("button_close_panel"));
        button->setSkinClass(EmbedResource::CLOSE_BTN());
        Group::addChildAt(button, numChildren());
        closeBtn = button;
    }
}

void BasePanel::onBring2Top() {
    PopUpManager::bringToFront(this);
}

void BasePanel::updateDisplayList() {
    SimplePanel::updateDisplayList();
    contentHolder->setActualSize(explicitWidth(), explicitHeight());
    // Repeated at each layout because the place depends on the width: 500 puts the button at x =
    // 447.
    if (closeBtn)
        placeCloseBtn();
}

void BasePanel::placeCloseBtn() {
    closeBtn->move(width() - CLOSE_BUTTON_FROM_RIGHT, 0);
}

} // namespace brisko
