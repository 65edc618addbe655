/*
 * Adds pop-ups to a given parent or to a shared layer on the stage, and blocks the application
 * root while modal ones are open. `modalPopUps_` decides when the block ends: adding a modal
 * pop-up records it and disables the root, and removing the last one enables it again.
 */
#include "framework/ui/managers/PopUpManager.h"

#include "framework/app/ApplicationBase.h"
#include "platform/display/Stage.h"

#include <algorithm>
#include <cmath>

namespace brisko {

namespace {

void letApplicationTakePointer(bool enabled) {
    if (Sprite* root = ApplicationBase::application) {
        root->setMouseEnabled(enabled);
        root->setMouseChildren(enabled);
    }
}

} // namespace

DisplayObject* PopUpManager::addPopUp(DisplayObject* popUp, Sprite* parent, bool modal) {
    PopUpManagerImpl::getInstance().addPopUp(popUp, parent, modal);
    return popUp;
}

void PopUpManager::centerPopUp(DisplayObject* popUp) {
    const Stage& stage = Stage::getInstance();
    // Rounded down to whole pixels: 200 wide on a stage of 801 gives 300, not 300.5.
    popUp->setPosition({std::floor((stage.stageWidth() - popUp->width()) / 2),
                        std::floor((stage.stageHeight() - popUp->height()) / 2)});
}

void PopUpManager::bringToFront(DisplayObject* popUp) {
    if (Sprite* parent = popUp->parent())
        parent->setChildIndex(popUp, parent->numChildren() - 1);
}

void PopUpManager::removePopUp(DisplayObject* popUp) {
    PopUpManagerImpl::getInstance().removePopUp(popUp);
}

void PopUpManagerImpl::addPopUp(DisplayObject* popUp, Sprite* parent, bool modal) {
    if (!popUp)
        return;
    if (!parent)
        parent = raisedLayer();
    if (!parent->contains(popUp))
        parent->addChild(popUp);
    if (!modal)
        return;
    // Showing the same pop-up again keeps a single entry.
    if (std::find(modalPopUps_.begin(), modalPopUps_.end(), popUp) == modalPopUps_.end())
        modalPopUps_.emplace_back(popUp);
    letApplicationTakePointer(false);
    // The target comes first, since `setModal` does nothing without one.
    modalController.setTarget(ApplicationBase::application);
    modalController.setModal();
}

void PopUpManagerImpl::removePopUp(DisplayObject* popUp) {
    if (!popUp)
        return;
    // Holds the object until the end, since its parent and the list may give up the last other
    // references.
    const Ref<DisplayObject> leaving = popUp;
    leaving->removeFromParent();
    std::erase(modalPopUps_, popUp);
    // With two modal pop-ups open, closing one leaves the application blocked; closing a plain one
    // changes nothing here.
    if (modalController.isModal() && modalPopUps_.empty()) {
        letApplicationTakePointer(true);
        modalController.removeModal();
    }
}

Sprite* PopUpManagerImpl::raisedLayer() {
    Stage& stage = Stage::getInstance();
    // The layer is reused while it sits directly on the stage, and raised above whatever was added
    // since. Once taken off, it is replaced by a new one.
    if (layer_ && layer_->parent() == &stage) {
        PopUpManager::bringToFront(layer_);
    } else {
        layer_ = make<Sprite>();
        layer_->setName(QStringLiteral("popUpLayer"));
        stage.addChild(layer_);
    }
    return layer_;
}

} // namespace brisko
