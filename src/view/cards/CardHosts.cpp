/*
 * Hands the card to the enhance screen before switching to it, since setEntrance() takes effect at
 * the next showing.
 */
#include "view/cards/CardHosts.h"

#include "platform/display/DisplayObject.h"
#include "shell/ViewManager.h"

namespace brisko {

void goEnhance(Long cardId) {
    ViewManager& views = ViewManager::getInstance();
    views.getView<IEnhanceScreen>(ViewType::ENHANCE, true)->setEntrance(cardId);
    views.setCurrentView(ViewType::ENHANCE);
}

} // namespace brisko
