#pragma once

#include "components/BaseView.h"
#include "platform/time/Scheduler.h"

namespace brisko {

class WordStamps;

/// The banner that announces a boss's awakening. It hides itself after a second.
class RaidBossChange : public BaseView {
public:
    void show();
    void clear() {}

private:
    void createChildren() override;
    void linger();

    WordStamps* words = nullptr;
    DelayedCall hiding_;
};

} // namespace brisko
