#pragma once

#include "framework/ui/containers/Group.h"

namespace brisko {

class Button;
class Label;

/// The editor of the push notifications' switch and hours. The hours reach the server only with a toggle of the switch.
class SettingBusyTime : public Group {
public:
    /// "12:00 ~ 13:00"
    static QString windowText(int start, int end);

    /// Shows the server's setting. Hours that make no window are ignored.
    void update(int enabled, int start, int end);

private:
    void createChildren() override;
    void addArrow(Group& parent, const char* name, QPointF at, int startStep, int endStep);
    void setHours(int start, int end);
    void toggle();
    Label* startTimeLabel = nullptr;
    Label* endTimeLabel = nullptr;
    Label* busyTime = nullptr;
    Button* openButton = nullptr;

    /// Always 0 <= startTime_ < endTime_ <= 24.
    int startTime_ = 12;
    int endTime_ = 13;
    /// As the server last reported it.
    int pushSwitch_ = 0;
};

} // namespace brisko
