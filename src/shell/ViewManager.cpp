#include "shell/ViewManager.h"

#include "components/BaseView.h"
#include "components/Tools.h"
#include "framework/mvc/EventBus.h"
#include "framework/utils/RuntimeUtil.h"
#include "model/config/IOSAccountModelLocator.h"
#include "shell/ShellCMD.h"

namespace brisko {

void ViewManager::registerView(int type, const LazyRegistry::Entry& entry) {
    getInstance().registry_.set(type, entry);
}

DisplayObject* ViewManager::find(int type, bool create) {
    if (!hasView(type))
        throw std::logic_error("getview::unknow viewType, please register the View first!!");
    return registry_.get(type, create);
}

void ViewManager::setCurrentView(int type) {
    if (currentType_ == ViewType::SETTING)
        IOSAccountModelLocator::getInstance().setIosSoundCookies();
    if (currentType_ == ViewType::RAID)
        EventBus::dispatch(ShellCMD::SHOW_BULLETIN);
    RuntimeUtil::GC();

    const Ref<DisplayObject> view = registry_.get(type, true);
    if (!view)
        return;
    pendingSwitch_.cancel();
    pendingSwitch_ = Scheduler::callLater(SWITCH_DELAY, {this, [this, type, view] { switchTo(type, *view); }});
}

void ViewManager::switchTo(int type, DisplayObject& view) {
    if (current_ == &view)
        return;
    previousType_ = std::exchange(currentType_, type);
    if (current_ && current_->parent()) {
        dynamic_cast<IView&>(*current_).onHide();
        Tools::clearPanelBitmapData(current_);
        current_->removeFromParent();
    }
    current_ = &view;
    dynamic_cast<IView&>(view).onShow();
    Tools::addPanelBitmapData(&view);
    attachCurrent();
    dispatchEvent(VIEW_CHANGED);
}

void ViewManager::setViewHolder(Sprite* holder) {
    holder_ = holder;
    attachCurrent();
}

void ViewManager::attachCurrent() {
    if (holder_ && current_ && current_->parent() != holder_)
        holder_->addChild(current_);
}

} // namespace brisko
