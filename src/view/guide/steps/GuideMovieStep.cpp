/*
 * Loads the record's movie, plays it once on the overlay, and accepts a tap only when `playing_`
 * is false. `play` and `stopAtLastFrame` lead to `stop`, which clears that flag, and `onOver`
 * takes the movie and the text away.
 */
#include "view/guide/steps/GuideMovieStep.h"

#include "framework/load/ResourceManager.h"
#include "platform/content/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/input/MouseEvent.h"
#include "platform/time/Frame.h"
#include "services/ResourcePath.h"
#include "view/guide/GuideMask.h"

namespace brisko {

void GuideMovieStep::onStart() {
    // Set before the load begins, so a tap during loading does not end the step.
    playing_ = true;
    showArrows();
    showText();
    load_ = make<Object>();
    ResourceManager::loadItem(ResourcePath::getGuideMoviePath(record_->movie),
                              {load_, [this](const LoadResult& result) { play(result); }}, false,
                              {load_, [this] { stop(); }});
    Stage::getInstance().addEventListener(MouseEvent::CLICK, this, &GuideMovieStep::onTap);
}

void GuideMovieStep::play(const LoadResult& result) {
    movie_ = result.content.clip();
    // Content without a clip counts as a movie that has ended, so a tap can still move the guide
    // on.
    if (!movie_ || !mask_)
        return stop();
    mask_->playMovie(movie_);
    movie_->gotoAndPlay(1);
    Frame::getInstance().addEventListener(Frame::ENTER_FRAME, this, &GuideMovieStep::stopAtLastFrame);
    // A clip of one frame is at its end already, so the check does not wait for the next frame.
    stopAtLastFrame();
}

void GuideMovieStep::stopAtLastFrame() {
    if (movie_->currentFrame() == movie_->totalFrames())
        stop();
}

void GuideMovieStep::stop() {
    playing_ = false;
    Frame::getInstance().removeEventListeners(this);
    if (movie_)
        movie_->stop();
}

void GuideMovieStep::onTap() {
    if (pressed() && !playing_)
        finish();
}

void GuideMovieStep::onOver() {
    // `stop` needs `movie_`, so it must come before the reference is dropped.
    stop();
    load_ = nullptr;
    movie_ = nullptr;
    mask_->hideGuideText();
    mask_->stopMovie();
}

} // namespace brisko
