#pragma once

#include "model/records/RecordsFwd.h"
#include "platform/core/Singleton.h"
#include "platform/time/Scheduler.h"

namespace brisko {

class GuideMask;
class IGuideStep;

/// Plays the server's list of tutorial steps on the overlay, one at a time. It tells the server nothing: the taps that
/// the steps wait for reach the game's own controls.
class GuideBizService : public Singleton<GuideBizService> {
public:
    static constexpr int SHOW_GASHAPON_GUIDE = 1000;
    static constexpr int SHOW_TASK_GUIDE = 1010;

    GuideBizService();

    /// `nextStep` starts the list.
    void putGuideStepArray(GuideMask* mask, int guideTypeId, const List<GuideStepInfoData>& steps);
    void nextStep();
    /// Plays a parting word in place of the rest of the list.
    void skipAll();
    /// Leaves the overlay as it is.
    void clearGuideData();

    int guideTypeId() const { return guideTypeId_; }
    bool guideVisible() const;

private:
    void endStep();
    void goOn();
    /// False for a record that cannot be played.
    bool startStep(const Shared<GuideStepInfoData>& record);

    Weak<GuideMask> mask_;
    int guideTypeId_ = 0;
    List<GuideStepInfoData> steps_;
    int index_ = -1;
    IGuideStep* current_ = nullptr;
    Shared<GuideStepInfoData> skipGS_;
    DelayedCall pause_;
    DelayedCall skipOffer_;
};

} // namespace brisko
