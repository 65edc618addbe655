/*
 * Runs a tutorial's steps one after another over a mask. putGuideStepArray() only loads them;
 * nextStep() ends the running step and goOn() starts the next one that can be started. When none
 * is left, goOn() hides the mask and clears the data. Pauses and the offer to skip are scheduled
 * calls, which have to be cancelled whenever the tutorial changes or ends.
 */
#include "view/guide/GuideBizService.h"

#include "framework/log/Logger.h"
#include "model/locale/LocaleManager.h"
#include "view/guide/GuideMask.h"
#include "view/guide/steps/GuideStepBase.h"
#include "view/guide/steps/GuideStepFactory.h"

#include <stdexcept>

namespace brisko {
namespace {

/// The second and the fourth step of the quest tutorial set off an animation.
constexpr Milliseconds TASK_PAUSE = 4000;
/// Late enough that the tap which led to the tutorial does not skip it.
constexpr Milliseconds SKIP_OFFER_DELAY = 1000;
/// The parting word dims the whole screen to this percentage of black, and is typed at this point.
constexpr int SKIP_HINT_DIMMING = 60;
constexpr int SKIP_HINT_X = 210;
constexpr int SKIP_HINT_Y = 240;

} // namespace

GuideBizService::GuideBizService() : skipGS_(share(GuideStepInfoData{})) {
    skipGS_->maskAlpha = SKIP_HINT_DIMMING;
    skipGS_->guideText = tr("guideLayer.skipGuideText");
    skipGS_->textPosX = SKIP_HINT_X;
    skipGS_->textPosY = SKIP_HINT_Y;
    skipGS_->textMode = GuideTextMode::TYPED;
}

void GuideBizService::putGuideStepArray(GuideMask* mask, int guideTypeId, const List<GuideStepInfoData>& steps) {
    mask_ = mask;
    guideTypeId_ = guideTypeId;
    steps_ = steps;
    // goOn() counts up before it reads, so the first step becomes 0.
    index_ = -1;
    pause_.cancel();
    skipOffer_.cancel();
    skipOffer_ = Scheduler::callLater(SKIP_OFFER_DELAY, {mask, &GuideMask::showHideBtn});
}

void GuideBizService::nextStep() {
    endStep();
    // index_ still names the step just ended, and counts from 0: 1 and 3 are the second and the
    // fourth.
    if (guideTypeId_ == SHOW_TASK_GUIDE && (index_ == 1 || index_ == 3))
        pause_ = Scheduler::callLater(TASK_PAUSE, {this, &GuideBizService::goOn});
    else
        goOn();
}

void GuideBizService::skipAll() {
    endStep();
    skipOffer_.cancel();
    // Past the last step, so that the nextStep() after the parting word finds nothing more and
    // closes the tutorial.
    index_ = int(steps_.size());
    // If the parting word cannot be started, the tutorial closes at once.
    if (!mask_ || !startStep(skipGS_))
        goOn();
}

void GuideBizService::clearGuideData() {
    current_ = nullptr;
    steps_.clear();
    index_ = -1;
    pause_.cancel();
    skipOffer_.cancel();
}

bool GuideBizService::guideVisible() const {
    return mask_ && mask_->visible();
}

void GuideBizService::endStep() {
    pause_.cancel();
    // current_ is emptied before over() runs, so a call back into endStep() from there does not
    // end the step twice.
    if (IGuideStep* step = std::exchange(current_, nullptr))
        step->over();
}

void GuideBizService::goOn() {
    // A step that fails to start is passed over, and the loop tries the next instead of leaving
    // the player before a dead mask.
    while (mask_ && ++index_ < std::ssize(steps_)) {
        if (startStep(steps_[std::size_t(index_)]))
            return;
    }
    if (mask_)
        mask_->setVisible(false);
    mask_ = nullptr;
    clearGuideData();
}

bool GuideBizService::startStep(const Shared<GuideStepInfoData>& record) {
    try {
        mask_->setVisible(true);
        current_ = &GuideStepFactory::getGuideStep(record);
        mask_->OnCtrlGuidePanel(record->textMode != GuideTextMode::HIDDEN);
        // The step gets its record, tutorial type and mask before layout() and start(), which may
        // need them.
        current_->putGuideStepData(record);
        current_->putGuideTypeID(guideTypeId_);
        current_->putGuideMask(mask_);
        current_->layout();
        current_->start();
        return true;
    } catch (const std::invalid_argument& refusal) {
        Logger::getLogger("GuideBizService").error("step", index_, "is left out:", refusal.what());
        // The step may have been refused halfway through its setup, so it is ended like a running
        // one. If the factory itself refused, current_ is still null and this ends nothing.
        endStep();
        return false;
    }
}

} // namespace brisko
