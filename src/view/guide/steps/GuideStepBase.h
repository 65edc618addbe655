#pragma once

#include "model/records/GuideRecords.h"
#include "platform/core/Object.h"

#include <QRectF>

namespace brisko {

class GuideMask;

/// A record's `textMode`. With any other value the text is shown whole.
struct GuideTextMode {
    static constexpr int TYPED = 1;
    static constexpr int HIDDEN = 2;
};

/// One kind of tutorial step. The runner calls the operations in this order, for each record of the kind in turn.
class IGuideStep {
public:
    virtual void putGuideTypeID(int id) = 0;
    virtual void putGuideStepData(const Shared<GuideStepInfoData>& record) = 0;
    virtual void putGuideMask(GuideMask* mask) = 0;
    virtual void layout() = 0;
    virtual void start() = 0;
    virtual void over() = 0;

protected:
    ~IGuideStep() = default;
};

/// What the kinds of step share. A kind need not take back its listeners on the stage and the overlay, its timed
/// calls or its arrows: `over` does.
class GuideStepBase : public Object, public IGuideStep {
public:
    void putGuideTypeID(int id) override { guideTypeId_ = id; }
    void putGuideStepData(const Shared<GuideStepInfoData>& record) override;
    void putGuideMask(GuideMask* mask) override;
    void layout() override;
    void start() override;
    void over() override;

protected:
    /// Draws on a cleared surface.
    virtual void onLayout() = 0;
    virtual void onStart() = 0;
    virtual void onOver() {}

    /// Ends the step and has the next one played.
    void finish();
    /// Whether the pointer went down during this step. The tap that ended the last step does not count twice.
    bool pressed() const { return pressed_; }
    /// Steps are laid out, and so tested, in the overlay's coordinates on every size of screen.
    QPointF onOverlay(QPointF stagePoint) const;
    QRectF operableArea() const;

    void showText();
    void showArrows();
    void drawHighlights();
    void drawHole();
    void drawDimming();

    Shared<GuideStepInfoData> record_;
    Weak<GuideMask> mask_;
    int guideTypeId_ = 0;

private:
    void requireRecordAndMask() const;
    void notePress() { pressed_ = true; }

    bool pressed_ = false;
};

} // namespace brisko
