#pragma once

#include "platform/time/Scheduler.h"
#include "view/guide/steps/GuideStepBase.h"

namespace brisko {

/// Ends by itself, `autoCommit` milliseconds after it starts.
class GuideAutoCommitStep : public GuideStepBase {
protected:
    void onLayout() override {
        drawDimming();
        drawHighlights();
    }

    void onStart() override {
        showText();
        Scheduler::callLater(record_->autoCommit, {this, &GuideAutoCommitStep::finish});
    }
};

} // namespace brisko
