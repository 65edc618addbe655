#pragma once

#include "view/guide/steps/GuideStepBase.h"

namespace brisko {

class Timer;

/// Shows or types a text over the dimmed screen. A tap completes the typing, and the next one ends the step.
class GuideTextStep : public GuideStepBase {
protected:
    void onLayout() override;
    void onStart() override;
    void onOver() override;

private:
    void showUpTo(qsizetype length);
    void typeNext();
    void onTap();

    Ref<Timer> typing_;
    qsizetype shown_ = 0;
};

} // namespace brisko
