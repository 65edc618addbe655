#pragma once

#include "platform/display/Sprite.h"

#include <memory>

namespace brisko {

class Bitmap;
class PictureLibrary;
struct Timeline;

/// An animation with frames numbered from 1. It starts at rest on its first frame. While it plays it shows one frame
/// per tick, on the stage or off it, and loops. Each layer is a child, under the layer's name.
class MovieClip : public Sprite {
public:
    MovieClip(Timeline timeline, Ref<PictureLibrary> pictures);

    /// Another clip of the same animation, with a play head of its own. The two share their pictures.
    Ref<MovieClip> instantiate() const;

    /// Cuts off whatever moves outside the timeline's size, so that the clip can be fitted into a frame.
    void cropToTimeline() { setClipRect(contentBounds()); }

    int currentFrame() const { return currentFrame_; }
    int totalFrames() const;
    bool isPlaying() const { return playing_; }
    /// 0 when the timeline has no such label.
    int frameOf(const QString& label) const;

    void play();
    void stop();
    /// The frame is held within the clip.
    void gotoAndPlay(int frame);
    void gotoAndStop(int frame);

    /// What all instances of one animation share.
    struct Animation;
    explicit MovieClip(std::shared_ptr<Animation> animation);

protected:
    /// The timeline's size, so that the clip measures the same whichever of its layers are showing.
    QRectF contentBounds() const override;

private:
    struct LayerView {
        Ref<Sprite> holder;
        Ref<Bitmap> bitmap;
    };

    void advance();
    void showFrame(int frame);

    std::shared_ptr<Animation> animation_;
    std::vector<LayerView> layers_;
    int currentFrame_ = 1;
    bool playing_ = false;
};

} // namespace brisko
