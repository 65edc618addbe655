#pragma once

#include "platform/display/Sprite.h"

namespace brisko {

class MovieClip;

/// Plays a clip once from its first frame and reports its end, where it then rests.
class SimpleClip : public Sprite {
public:
    /// Called at the end of each play. The clip stops after it, so playing again from inside it has no effect.
    Callback<> overFuncCallBack;

    explicit SimpleClip(MovieClip* clip);

    void play();
    void stop();

private:
    void checkEnd();

    Ref<MovieClip> clip;
};

} // namespace brisko
