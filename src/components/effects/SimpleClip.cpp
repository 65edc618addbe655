/*
 * Plays a clip once by checking its frame at every ENTER_FRAME event. The listener exists only
 * between play and stop, and checkEnd stops the clip itself once the last frame is reached.
 */
#include "components/effects/SimpleClip.h"

#include "platform/content/MovieClip.h"
#include "platform/core/Diagnostics.h"
#include "platform/time/Frame.h"

namespace brisko {

SimpleClip::SimpleClip(MovieClip* clip) : clip(clip) {
    // Frames count from 1; the clip waits on the first until play.
    clip->gotoAndStop(1);
    addChild(clip);
}

void SimpleClip::play() {
    clip->gotoAndPlay(1);
    Frame::getInstance().addEventListener(Frame::ENTER_FRAME, this, &SimpleClip::checkEnd);
}

void SimpleClip::stop() {
    clip->stop();
    Frame::getInstance().removeEventListener(Frame::ENTER_FRAME, this, &SimpleClip::checkEnd);
}

void SimpleClip::checkEnd() {
    if (clip->currentFrame() < clip->totalFrames())
        return;
    runGuarded(overFuncCallBack); // A callback that throws must not be called again at every round.
    stop();
}

} // namespace brisko
