#pragma once

#include "framework/ui/containers/Group.h"
#include "framework/ui/controls/Button.h"

namespace brisko {

/// The base of the tower screen's pages. A page lies at the screen's origin, and its frames are the screen's.
class ClimbGroup : public Group {
public:
    virtual void show() { setVisible(true); }
    virtual void hide() { setVisible(false); }

protected:
    void init() override;
    /// Adds a title bar on which a tap anywhere within `stripHeight` goes back, and returns its title.
    Label* addTitleStrip(double stripHeight, const Button::ClickHandler& goBack);
};

} // namespace brisko
