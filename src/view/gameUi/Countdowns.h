#pragma once

#include "framework/ui/containers/HGroup.h"
#include "framework/ui/containers/VGroup.h"

namespace brisko {

class TimerLabel;

/// A caption, and a time that can count down.
class CountdownLine : public HGroup {
public:
    static constexpr QSizeF SIZE{340, 36};

    CountdownLine(const char* timerName, const QString& caption)
        : HGroup(0), timerName_(timerName), caption_(caption) {}

    /// Counts down from a time above 0; otherwise stands still and shows `instead`.
    void run(int ms, const QString& instead);

    TimerLabel* timer = nullptr;

protected:
    void createChildren() override;

private:
    const char* timerName_;
    QString caption_;
};

/// When a figure that recovers by itself gains its next point, and when it is full.
class RecoveryCountdowns : public VGroup {
public:
    enum class Figure { Vim, Kill };

    explicit RecoveryCountdowns(Figure figure) : VGroup(0), figure_(figure) {}

    /// Starts both anew from the countdown timers.
    void refresh();
    void stop();

protected:
    void createChildren() override;

private:
    Figure figure_;
    CountdownLine* next = nullptr;
    CountdownLine* all = nullptr;
};

/// How long the player is still protected from attacks.
int remainingProtection();

} // namespace brisko
