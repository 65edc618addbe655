#pragma once

#include "framework/ui/containers/Group.h"
#include "framework/ui/controls/Button.h"
#include "model/records/RecordsFwd.h"

namespace brisko {

class DataGroup;
class QuibScroller;
class RenderHelpButtomItemRender;

/// The home screen's scrolling row of help buttons, with its arrows and badges.
class HelpStrip : public Group {
public:
    explicit HelpStrip(const Button::ClickHandler& onButton) : onButton_(onButton) {}

    /// A button that the list does not name keeps its badge.
    void setBadges(const List<FunctionButtonAdditionalInfo>& badges);
    /// Takes the badge off that function's button now, and off the others when they are next drawn.
    void dismissBadges(int funcId);

protected:
    void createChildren() override;

private:
    void renderHelpFunc(RenderHelpButtomItemRender& button);
    void applyBadges(RenderHelpButtomItemRender& button) const;
    std::vector<RenderHelpButtomItemRender*> buttons() const;

    void rewind();
    void scrollBy(double distance);
    void onArrivedLeft();
    void enableArrows(bool toLeft, bool toRight);

    Button::ClickHandler onButton_;
    List<FunctionButtonAdditionalInfo> functionButtonAdditionalInfos;
    Button* left = nullptr;
    Button* right = nullptr;
    QuibScroller* helpFuncScroller = nullptr;
    DataGroup* helpFunc = nullptr;
};

} // namespace brisko
