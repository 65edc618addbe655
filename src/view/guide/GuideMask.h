#pragma once

#include "framework/mvc/ResponderMediator.h"
#include "framework/ui/containers/Group.h"
#include "model/records/RecordsFwd.h"

#include <array>

namespace brisko {

class BitmapImage;
class LinkButton;
class MouseEvent;
class TextArea;

/// The surface on which the tutorial's steps draw, with the guide, her words, the arrows and a stage for movies.
class GuideMask : public Group, public IResponder {
public:
    /// Arrows are numbered from 1.
    static constexpr int ARROW_COUNT = 3;

    /// Does not show the text box.
    void showGuideText(const QString& text, int x, int y);
    void hideGuideText() { OnCtrlGuidePanel(false); }
    void OnCtrlGuidePanel(bool show);

    /// The arrow's tip is at the point. At angle 0 it points down.
    void showArrow(int n, int x, int y, int angle);
    void hideArrow(int n);

    void playMovie(DisplayObject* clip);
    void stopMovie();

    void nextStep();
    /// Offers the skip button.
    void showHideBtn();

    /// Shows or hides its `GuideLayer` too.
    void setVisible(bool visible) override;

    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

protected:
    void createChildren() override;

private:
    void startGuide(int tourGuide, int guideType, const List<GuideStepInfoData>& steps);
    void skip(MouseEvent& tap);
    void placeSkip();
    DisplayObject** arrowSlot(int n);

    Group* movieStage = nullptr;
    Group* grpText = nullptr;
    BitmapImage* imgTextBG = nullptr;
    BitmapImage* imgTourGuideHead = nullptr;
    TextArea* txtGuideText = nullptr;
    LinkButton* btnSkip = nullptr;
    std::array<DisplayObject*, ARROW_COUNT> arrows{};
    ResponderMediator mediator_;
};

} // namespace brisko
