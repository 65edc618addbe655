/*
 * Plays a timeline by posing one holder sprite with one bitmap for each layer. play() subscribes
 * advance() to the frame tick, and each advance goes through showFrame(), which asks the timeline
 * for every layer's pose and applies it. The timeline, the library and the decoded pictures live
 * in an Animation shared by all instances, while the play head and the sprites belong to each
 * clip.
 */
#include "platform/content/MovieClip.h"

#include "platform/content/PictureLibrary.h"
#include "platform/content/Timeline.h"
#include "platform/display/Bitmap.h"
#include "platform/time/Frame.h"

namespace brisko {

struct MovieClip::Animation {
    BitmapData* picture(const QString& label) {
        // A failed decode is stored as null too, so a missing picture is asked for once per
        // animation and not on every frame.
        const auto [entry, isNew] = decoded.try_emplace(label);
        if (isNew)
            entry->second = pictures->decode(label);
        return entry->second;
    }

    Timeline timeline;
    Ref<PictureLibrary> pictures;
    std::map<QString, Ref<BitmapData>> decoded;
};

MovieClip::MovieClip(Timeline timeline, Ref<PictureLibrary> pictures)
    : MovieClip(std::make_shared<Animation>(Animation{std::move(timeline), std::move(pictures)})) {}

MovieClip::MovieClip(std::shared_ptr<Animation> animation) : animation_(std::move(animation)) {
    setMouseChildren(false);
    for (const Timeline::Layer& layer : animation_->timeline.layers) {
        Sprite* holder = addNew<Sprite>();
        holder->setName(layer.name);
        Bitmap* bitmap = holder->addNew<Bitmap>();
        // Shifts the picture so that its anchor pixel lies on the holder's origin, about which the
        // holder scales and turns. An anchor of (10, 20) puts the bitmap at (-10, -20).
        bitmap->setPosition(-layer.anchor);
        bitmap->setBlendMode(layer.additive ? BlendMode::Add : BlendMode::Normal);
        // Kept in the timeline's order, because showFrame() pairs views and layers by index.
        layers_.push_back({holder, bitmap});
    }
    showFrame(1);
}

Ref<MovieClip> MovieClip::instantiate() const {
    return make<MovieClip>(animation_);
}

int MovieClip::totalFrames() const {
    return animation_->timeline.frames;
}

int MovieClip::frameOf(const QString& label) const {
    const auto& labels = animation_->timeline.labels;
    return labels.contains(label) ? labels.at(label) : 0;
}

void MovieClip::play() {
    playing_ = true;
    Frame::getInstance().addEventListener(Frame::ANIMATE, this, &MovieClip::advance);
}

void MovieClip::stop() {
    playing_ = false;
    Frame::getInstance().removeEventListener(Frame::ANIMATE, this, &MovieClip::advance);
}

void MovieClip::gotoAndPlay(int frame) {
    showFrame(frame);
    play();
}

void MovieClip::gotoAndStop(int frame) {
    showFrame(frame);
    stop();
}

QRectF MovieClip::contentBounds() const {
    return Sprite::contentBounds() | QRectF({}, animation_->timeline.size);
}

void MovieClip::advance() {
    // Wraps from the last frame to the first: with 10 frames, 9 leads to 10 and 10 % 10 + 1 gives
    // 1.
    showFrame(currentFrame_ % totalFrames() + 1);
}

void MovieClip::showFrame(int frame) {
    // The clamp needs at least one frame, which Timeline::parse() guarantees.
    currentFrame_ = std::clamp(frame, 1, totalFrames());
    for (std::size_t index = 0; index < layers_.size(); ++index) {
        const Timeline::Pose pose = animation_->timeline.layers[index].poseAt(currentFrame_);
        const auto& [holder, bitmap] = layers_[index];
        const bool shown = pose.visible && pose.alpha > 0 && !pose.picture.isEmpty();
        holder->setVisible(shown);
        // A hidden layer asks for no picture, so each one is fetched only when it is first shown.
        bitmap->setBitmapData(shown ? animation_->picture(pose.picture) : nullptr);
        holder->setPosition({pose.x, pose.y});
        holder->setScaleX(pose.scaleX);
        holder->setScaleY(pose.scaleY);
        holder->setRotation(pose.rotation);
        holder->setAlpha(pose.alpha);
    }
}

} // namespace brisko
