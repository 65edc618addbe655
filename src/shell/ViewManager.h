#pragma once

#include "model/ids/ViewType.h"
#include "platform/core/Singleton.h"
#include "platform/time/Scheduler.h"
#include "shell/LazyRegistry.h"

namespace brisko {

/// The registry of the game world's screens, by `ViewType`, and the only way to switch between them. A screen is a
/// `BaseView`; it is made on first use and kept, and hears the bus from then on, shown or not.
class ViewManager : public Singleton<ViewManager, EventDispatcher> {
public:
    static constexpr EventType<> VIEW_CHANGED{"viewChanged"};
    static constexpr int NO_VIEW = -1;
    /// From the request of a switch to the switch.
    static constexpr Milliseconds SWITCH_DELAY = 300;

    static void registerView(int type, const LazyRegistry::Entry& entry);
    bool hasView(int type) const { return registry_.has(type); }
    std::vector<int> viewTypes() const { return registry_.ids(); }
    /// Without `create`, null for a screen that has not been made. Throws for a type that is not registered.
    template <class View = DisplayObject>
    View* getView(int type, bool create = false) {
        return dynamic_cast<View*>(find(type, create));
    }

    /// The screen that is shown, not one that has only been requested.
    int currentView() const { return currentType_; }
    /// Makes the screen now and shows it after the delay, unless another is requested first. A type that is not
    /// registered is ignored.
    void setCurrentView(int type);
    int previousViewType() const { return previousType_; }
    void back2PreviouseView() { setCurrentView(previousType_); }

    void setViewHolder(Sprite* holder);

private:
    DisplayObject* find(int type, bool create);
    void switchTo(int type, DisplayObject& view);
    void attachCurrent();

    LazyRegistry registry_;
    Ref<DisplayObject> current_;
    Weak<Sprite> holder_;
    int currentType_ = NO_VIEW;
    int previousType_ = NO_VIEW;
    DelayedCall pendingSwitch_;
};

} // namespace brisko
