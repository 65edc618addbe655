#pragma once

#include "platform/core/Object.h"
#include "platform/display/Screen.h"
#include "tools/bench/ReferenceFrame.h"

#include <functional>
#include <map>
#include <optional>

namespace brisko::bench {

/// Paints the stage at every frame, as a window would, and times what the game does. Times are milliseconds of
/// cpuTime(). Only frames that paint something count, so pauses flatter no animation.
class Meter : public Object {
public:
    using Times = std::map<QString, double>;
    using Steps = std::function<void()>;

    explicit Meter(double scale) : screen_(scale) {}

    /// Counts the frames of `steps` towards the screen or animation of that name.
    void play(const QString& name, const Steps& steps);
    /// Runs `cause`, and then the game until it has painted the screen that the query finds. The first time, all that
    /// the game did meanwhile is the screen's opening, except for painting the screen before it.
    void open(const QString& screen, const Steps& cause);
    /// Lets ten seconds pass and counts the repaints, unless the picture changes.
    void watchStillness();

    /// The 95th percentile of each screen's and animation's frames.
    Times frames() const;
    const Times& openings() const { return openings_; }
    /// The repaints of each screen on which nothing changed.
    const Times& stillRepaints() const { return stillRepaints_; }
    double referenceFrame() const { return reference_.time(); }
    int paints() const { return paints_; }

protected:
    void onCreated() override;

private:
    struct Opening {
        QString screen;
        double start;
    };

    void endFrame();

    Screen screen_;
    ReferenceFrame reference_;
    QString playing_;
    std::optional<Opening> opening_;
    double frameStart_ = 0;
    int paints_ = 0;
    std::map<QString, std::vector<double>> frames_;
    Times openings_;
    Times stillRepaints_;
};

} // namespace brisko::bench
