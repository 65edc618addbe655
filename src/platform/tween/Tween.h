#pragma once

#include "platform/core/Callback.h"

#include <optional>

namespace brisko {

class DisplayObject;

enum class Ease { Linear, In, Out, InOut, StrongIn, StrongOut, BackIn, BackOut, BounceOut, ElasticOut };

/// Where a tween ends. What is left out does not move.
struct TweenGoal {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> width;
    std::optional<double> height;
    /// Both axes.
    std::optional<double> scale;
    std::optional<double> scaleX;
    std::optional<double> scaleY;
    std::optional<double> rotation;
    std::optional<double> rotationY;
    std::optional<double> alpha;
    /// Seconds before it starts.
    double delay = 0;
    Ease ease = Ease::Out;
};

/// Moves an object's properties over time, a step each frame, whether or not the object is shown.
///
///     Tween::to(banner, 0.3, {.x = 0, .alpha = 1}).then(this, &Banner::stampWords);
///
/// A tween does not keep its target alive, and ends without completing when the target goes. One that starts takes its
/// properties over from the target's earlier tweens, which still complete on time.
class Tween {
public:
    static Tween to(DisplayObject* target, double seconds, const TweenGoal& goal);
    /// Moves any number: `apply` is given each step's value, and its owner is the target.
    static Tween value(double from, double to, double seconds, const Callback<void(double)>& apply,
                       Ease ease = Ease::Out);

    /// Stops the target's tweens where they are, without completing them.
    static void killTweensOf(const Object* target);
    /// Whether the target has a tween that runs or waits to start.
    static bool isTweening(const Object* target);

    /// Called after the last step.
    Tween then(const Callback<>& completion) const;
    template <class Owner, class Function>
    Tween then(Owner* owner, Function function) const {
        return then({owner, static_cast<Function&&>(function)});
    }

    Tween() = default;

private:
    class Engine;
    struct State;

    explicit Tween(State* state);

    Weak<State> state_;
};

} // namespace brisko
