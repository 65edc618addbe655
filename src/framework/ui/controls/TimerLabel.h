#pragma once

#include "framework/ui/controls/Label.h"
#include "platform/time/Clock.h"

#include <optional>

namespace brisko {

class Timer;

/// A label that counts milliseconds down after a prefix and raises `Event::COMPLETE` at zero. Time
/// that the application spends in the background counts too.
class TimerLabel : public Label {
public:
    static constexpr int ONE_SECOND = 1000;
    static constexpr int ONE_MINUTE = 60 * ONE_SECOND;
    static constexpr int ONE_HOUR = 60 * ONE_MINUTE;

    using Format = Callback<QString(int ms)>;
    using Label::Label;

    /// "01:02:03"; the empty text for no time at all.
    static QString defaultFormat(int ms);

    int ms() const { return ms_; }
    void setMs(int ms);
    /// The prefix.
    const QString& label() const { return label_; }
    void setLabel(const QString& label);
    /// The interval and the step of a tick. Set it before the first start.
    int timerDelay() const { return timerDelay_; }
    void setTimerDelay(int delay) { timerDelay_ = delay; }
    const Format& formatMSCallback() const { return format_; }
    void setFormatMSCallback(const Format& format) { format_ = format; }
    /// Whether setting the time also starts the count.
    bool autoStart() const { return autoStart_; }
    void setAutoStart(bool autoStart);

    bool running() const;
    void start();
    void stop();
    void reset();

private:
    struct Absence {
        Milliseconds since;
        int msLeft;
    };

    void render();
    void countDownTo(Milliseconds ms);
    void onTick();
    void onDeactivate();
    void onActivate();

    Ref<Timer> timer_;
    int ms_ = 0;
    int timerDelay_ = ONE_SECOND;
    std::optional<Absence> absence_;
    Format format_;
    bool autoStart_ = false;
    QString label_;
};

} // namespace brisko
