/*
 * Runs tweens as shared state objects that one engine owns and steps at each ANIMATE event. A
 * tween is added with its goals, reads its starting values when its delay is over, and is then
 * moved by the clock rather than by a count of frames. Ended tweens, and those whose target is
 * gone, are skipped and dropped from the list after the steps. The Tween handle refers to its
 * state weakly, so holding one does not prolong the tween.
 */
#include "platform/tween/Tween.h"

#include "platform/core/Diagnostics.h"
#include "platform/display/DisplayObject.h"
#include "platform/time/Clock.h"
#include "platform/time/Frame.h"

#include <QEasingCurve>
#include <algorithm>

namespace brisko {
namespace {

struct Property {
    std::optional<double> TweenGoal::*goal;
    double (DisplayObject::*get)() const;
    void (DisplayObject::*set)(double);
};

constexpr Property PROPERTIES[] = {
    {&TweenGoal::x, &DisplayObject::x, &DisplayObject::setX},
    {&TweenGoal::y, &DisplayObject::y, &DisplayObject::setY},
    {&TweenGoal::width, &DisplayObject::width, &DisplayObject::setWidth},
    {&TweenGoal::height, &DisplayObject::height, &DisplayObject::setHeight},
    {&TweenGoal::scaleX, &DisplayObject::scaleX, &DisplayObject::setScaleX},
    {&TweenGoal::scaleY, &DisplayObject::scaleY, &DisplayObject::setScaleY},
    {&TweenGoal::rotation, &DisplayObject::rotation, &DisplayObject::setRotation},
    {&TweenGoal::rotationY, &DisplayObject::rotationY, &DisplayObject::setRotationY},
    {&TweenGoal::alpha, &DisplayObject::alpha, &DisplayObject::setAlpha},
};

// One property on its way; `from` is unknown until the tween starts, and is read from the target
// then.
struct Track {
    const Property* property;
    double from;
    double to;
};

QEasingCurve::Type curveOf(Ease ease) {
    switch (ease) {
    case Ease::Linear: return QEasingCurve::Linear;
    case Ease::In: return QEasingCurve::InQuad;
    case Ease::Out: return QEasingCurve::OutQuad;
    case Ease::InOut: return QEasingCurve::InOutQuad;
    case Ease::StrongIn: return QEasingCurve::InQuint;
    case Ease::StrongOut: return QEasingCurve::OutQuint;
    case Ease::BackIn: return QEasingCurve::InBack;
    case Ease::BackOut: return QEasingCurve::OutBack;
    case Ease::BounceOut: return QEasingCurve::OutBounce;
    case Ease::ElasticOut: return QEasingCurve::OutElastic;
    }
    return QEasingCurve::Linear;
}

} // namespace

struct Tween::State : Object {
    // Delay and duration come in seconds and are kept in milliseconds, the unit of the clock.
    State(Object* moved, double delay, double seconds, Ease ease)
        : target(moved), startTime(Clock::now() + delay * 1000), duration(seconds * 1000), curve(curveOf(ease)) {}

    Weak<Object> target;
    double startTime;
    double duration;
    QEasingCurve curve;
    std::vector<Track> tracks;
    Callback<void(double)> showProgress;
    Callback<> completion;
    bool started = false;
    bool ended = false;

    bool isActive() const { return !ended && target; }
    /// Only tweens of display objects have tracks.
    DisplayObject& display() const { return static_cast<DisplayObject&>(*target); }
};

class Tween::Engine : public Singleton<Engine> {
public:
    Tween add(State* tween) {
        tweens.emplace_back(tween);
        // Without a delay the tween starts here, so it takes its properties over at once instead
        // of at the next frame.
        if (tween->startTime <= Clock::now())
            start(*tween);
        return Tween(tween);
    }

    std::vector<Ref<State>> tweens;

private:
    void onCreated() override { Frame::getInstance().addEventListener(Frame::ANIMATE, this, &Engine::stepAll); }

    void stepAll() {
        // Steps run setters and callbacks that may add tweens, so the loop goes over a copy. A
        // tween added meanwhile gets its first step in the next frame.
        for (const Ref<State>& tween : std::vector(tweens))
            if (tween->isActive() && tween->startTime <= Clock::now())
                runGuarded([&] { step(*tween); });
        // The old list lives until the loop ends, so whatever the dropped tweens release dies
        // after the new list is complete.
        for (const Ref<State>& tween : std::exchange(tweens, {}))
            if (tween->isActive())
                tweens.push_back(tween);
    }

    void start(State& tween) {
        for (Track& track : tween.tracks) {
            track.from = (tween.display().*track.property->get)();
            // The tween itself is not marked as started yet, so it keeps its own tracks. An
            // earlier tween loses only the shared property: one that moves x and alpha goes on
            // with alpha when a new one takes x.
            for (const Ref<State>& other : tweens)
                if (other->started && other->target.get() == tween.target.get())
                    std::erase_if(other->tracks, [&](const Track& each) { return each.property == track.property; });
        }
        tween.started = true;
    }

    void step(State& tween) {
        // Keeps the target alive through the whole step, even if a setter or callback drops the
        // last other reference.
        const Ref<Object> alive = tween.target.get();
        if (!tween.started)
            start(tween);
        const double elapsed = Clock::now() - tween.startTime;
        // A duration of 0 also counts as the last step, which avoids dividing by it. The last
        // progress is exactly 1, whatever the curve. With a linear curve, 150 of 300 milliseconds
        // give 0.5, which takes a track from 10 to 30 to 20.
        const bool last = !(elapsed < tween.duration);
        const double progress = last ? 1 : tween.curve.valueForProgress(elapsed / tween.duration);
        // Set before any setter or callback runs: a last step that throws is not repeated, and the
        // completion no longer finds this tween active.
        tween.ended = last;
        // Copied because a setter may start another tween on this target, which erases tracks from
        // this one.
        for (const Track& track : std::vector(tween.tracks))
            (tween.display().*track.property->set)(std::lerp(track.from, track.to, progress));
        tween.showProgress(progress);
        if (last)
            tween.completion();
    }
};

Tween::Tween(State* state) : state_(state) {}

Tween Tween::to(DisplayObject* target, double seconds, const TweenGoal& goal) {
    TweenGoal full = goal;
    // `scale` wins over `scaleX` and `scaleY` when they are given together.
    if (goal.scale)
        full.scaleX = full.scaleY = goal.scale;

    const Ref<State> tween = make<State>(target, goal.delay, seconds, goal.ease);
    for (const Property& property : PROPERTIES)
        if (const auto& value = full.*property.goal; value && target)
            tween->tracks.push_back({.property = &property, .to = *value});
    return Engine::getInstance().add(tween);
}

Tween Tween::value(double from, double to, double seconds, const Callback<void(double)>& apply, Ease ease) {
    // The owner of `apply` serves as the target, so the tween ends with it and killTweensOf()
    // finds it.
    const Ref<State> tween = make<State>(apply.owner(), 0, seconds, ease);
    tween->showProgress = {unowned, [=](double progress) { apply(std::lerp(from, to, progress)); }};
    return Engine::getInstance().add(tween);
}

void Tween::killTweensOf(const Object* target) {
    // Only marks the tweens, so this may be called from within a step; stepAll() removes them
    // later.
    for (const Ref<State>& tween : Engine::getInstance().tweens)
        if (tween->target.get() == target)
            tween->ended = true;
}

bool Tween::isTweening(const Object* target) {
    return std::ranges::any_of(Engine::getInstance().tweens, [target](const Ref<State>& tween) {
        return tween->isActive() && tween->target.get() == target;
    });
}

Tween Tween::then(const Callback<>& completion) const {
    // A tween has one completion, so a second then() replaces the first.
    if (state_)
        state_->completion = completion;
    return *this;
}

} // namespace brisko
