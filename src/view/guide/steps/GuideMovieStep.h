#pragma once

#include "view/guide/steps/GuideStepBase.h"

namespace brisko {

class MovieClip;
struct LoadResult;

/// Plays a movie once, and waits for a tap after it.
class GuideMovieStep : public GuideStepBase {
protected:
    void onLayout() override {}
    void onStart() override;
    void onOver() override;

private:
    void play(const LoadResult& result);
    void stopAtLastFrame();
    void stop();
    void onTap();

    /// Owns the callbacks of the load, so that one which ends after its step calls nothing.
    Ref<Object> load_;
    Ref<MovieClip> movie_;
    bool playing_ = false;
};

} // namespace brisko
