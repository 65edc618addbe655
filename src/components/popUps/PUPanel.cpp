/*
 * Opens and closes the panel through PopUpManager, so isOpen is read from visibility and parent
 * rather than from the flag in SimplePanel, which these overrides do not set.
 */
#include "components/popUps/PUPanel.h"

#include "framework/ui/controls/Button.h"
#include "framework/ui/managers/PopUpManager.h"
#include "services/EmbedResource.h"

namespace brisko {

namespace {

constexpr double CLOSE_BUTTON_FROM_RIGHT = 30;
constexpr double CLOSE_BUTTON_TOP = 12;

} // namespace

void PUPanel::show(const Arguments&) {
    PopUpManager::addPopUp(this, nullptr, useModal);
    if (autoCenter)
        PopUpManager::centerPopUp(this);
}

void PUPanel::hide() {
    PopUpManager::removePopUp(this);
}

void PUPanel::placeCloseBtn() {
    // Replaces the skin that BasePanel gave the button when it was created.
    closeBtn->setSkinClass(EmbedResource::CLOSE_SMALL_BTN());
    closeBtn->move(width() - CLOSE_BUTTON_FROM_RIGHT, CLOSE_BUTTON_TOP);
}

} // namespace brisko
