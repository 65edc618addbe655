#pragma once

#include "components/BaseView.h"
#include "framework/mvc/ResponderMediator.h"

namespace brisko {

class AdvanceScroller;
class DataGroup;

/// A tab of the mall screen: a list of offers under the tab bar, with pop-ups over it. It hears the bus from its
/// creation on, shown or not.
class MallTab : public BaseView, public IResponder {
public:
    static constexpr Box AREA{0, 198, 640, 662};

    void onShow() override { setVisible(true); }
    void onHide() override { setVisible(false); }

    AdvanceScroller* itemScroller = nullptr;
    DataGroup* itemList = nullptr;

protected:
    /// Adds the scroller and its list, which fill the tab from `top` down.
    DataGroup* addList(double top = 0);
    /// No rows until the next list arrives, which then starts at its top.
    void dropList();

    /// A pop-up covers the whole screen, not only the tab.
    template <class PopUp>
    PopUp* addPopUp(const char* name) {
        return add<PopUp>({.name = name, .frame = {-AREA.x, -AREA.y}, .visible = false});
    }

    ResponderMediator mediator_;
};

} // namespace brisko
