#pragma once

#include "framework/ui/containers/Group.h"

namespace brisko {

/// A full screen of the game world, as the view manager sees it.
class IView {
public:
    /// It has become the current view.
    virtual void onShow() = 0;
    /// It is about to leave.
    virtual void onHide() = 0;

protected:
    ~IView() = default;
};

/// The base of the screens and of most of their panels.
class BaseView : public Group, public IView {
public:
    using Group::Group;

    void onShow() override {}
    void onHide() override {}
};

} // namespace brisko
