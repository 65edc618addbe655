/*
 * Parses a clip's JSON into layers of keyframes and computes how a layer looks in a given frame.
 * parse() checks the limits, then readLayer() builds each layer key by key, with omitted values
 * inherited. poseAt() finds the keys on either side of a frame and blends between them; it relies
 * on the strictly ascending key order that readLayer() enforces.
 */
#include "platform/content/Timeline.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

namespace brisko {
namespace {

using Ease = Timeline::Ease;

/// Keeps absurd coordinates and scales away from the painter.
constexpr double maxMagnitude = 100'000;

// The fallback applies when the value is missing or not a number.
double number(const QJsonValue& value, double fallback) {
    return std::clamp(value.toDouble(fallback), -maxMagnitude, maxMagnitude);
}

Ease easeNamed(const QString& name, Ease fallback) {
    static const std::map<QString, Ease> eases{
        {"linear", Ease::Linear}, {"in", Ease::In}, {"out", Ease::Out}, {"inOut", Ease::InOut}, {"hold", Ease::Hold}};
    const auto found = eases.find(name);
    return found == eases.end() ? fallback : found->second;
}

// Maps the share of the way covered, from 0 to 1, to the share of the change applied. At t = 0.25,
// In gives 0.0625, Out 0.4375 and InOut 0.15625. Hold stays at 0, so the key's values last until
// the next key.
double eased(Ease ease, double t) {
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::In: return t * t;
    case Ease::Out: return t * (2 - t);
    case Ease::InOut: return t * t * (3 - 2 * t);
    case Ease::Hold: break;
    }
    return 0;
}

/// What a key leaves out carries over from the key before it.
Timeline::Key readKey(const QJsonObject& json, const Timeline::Key& previous) {
    const Timeline::Pose& before = previous.pose;
    return {.frame = json["frame"].toInt(),
            .pose = {.x = number(json["x"], before.x),
                     .y = number(json["y"], before.y),
                     .scaleX = number(json["scaleX"], before.scaleX),
                     .scaleY = number(json["scaleY"], before.scaleY),
                     .rotation = number(json["rotation"], before.rotation),
                     .alpha = std::clamp(json["alpha"].toDouble(before.alpha), 0.0, 1.0),
                     .visible = json["visible"].toBool(before.visible),
                     .picture = json["picture"].toString(before.picture)},
            .ease = easeNamed(json["ease"].toString(), previous.ease)};
}

std::optional<Timeline::Layer> readLayer(const QJsonObject& json) {
    Timeline::Layer layer{.name = json["name"].toString(),
                          .anchor = {number(json["anchor"][0], 0), number(json["anchor"][1], 0)},
                          .additive = json["blend"].toString() == "add",
                          .keys = {}};
    Timeline::Key previous;
    // Frame 0 lies before the clip, so the check in the loop also refuses a first key whose frame
    // is missing, zero or negative.
    previous.frame = 0;
    previous.pose.picture = json["picture"].toString();
    for (const QJsonValue& value : json["keys"].toArray()) {
        const Timeline::Key key = readKey(value.toObject(), previous);
        // Equal frames are refused as well as descending ones: poseAt() divides by the distance
        // between neighbouring keys and searches them by bisection.
        if (key.frame <= previous.frame)
            return std::nullopt;
        layer.keys.push_back(key);
        previous = key;
    }
    return layer;
}

} // namespace

Timeline::Pose Timeline::Layer::poseAt(int frame) const {
    // Finds the first key after the frame, so a key that lies exactly on the frame is the one in
    // force.
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    // Before its first key, or without any keys, a layer is invisible.
    if (next == keys.begin()) {
        Pose hidden;
        hidden.visible = false;
        return hidden;
    }
    const Key& key = *std::prev(next);
    Pose pose = key.pose;
    if (next == keys.end())
        return pose;

    // With keys at frames 1 and 11, frame 6 gives 5 / 10 = 0.5. An x going from 0 to 100 is then
    // 50 under Linear and 25 under In.
    const double t = eased(key.ease, double(frame - key.frame) / (next->frame - key.frame));
    // Visibility and picture are not blended; they keep the earlier key's values until the next
    // key. Rotation is blended as a plain number, so going from 350 to 10 passes through 180.
    for (const auto value : {&Pose::x, &Pose::y, &Pose::scaleX, &Pose::scaleY, &Pose::rotation, &Pose::alpha})
        pose.*value = std::lerp(key.pose.*value, next->pose.*value, t);
    return pose;
}

std::optional<Timeline> Timeline::parse(const QByteArray& text) {
    // Malformed text yields an empty object, whose frame count of 0 is refused below.
    const QJsonObject json = QJsonDocument::fromJson(text).object();
    const QJsonArray layers = json["layers"].toArray();

    Timeline timeline;
    timeline.size = {number(json["width"], 0), number(json["height"], 0)};
    timeline.frames = json["frames"].toInt();
    if (timeline.frames < 1 || timeline.frames > maxFrames || layers.size() > maxLayers)
        return std::nullopt;

    const QJsonObject labels = json["labels"].toObject();
    // Holds labels within the clip: with 20 frames, 30 becomes 20 and a value that is no number
    // becomes 1. A stored label is thus never 0, which MovieClip::frameOf() returns for an unknown
    // one.
    for (auto label = labels.begin(); label != labels.end(); ++label)
        timeline.labels[label.key()] = std::clamp(label->toInt(), 1, timeline.frames);

    for (const QJsonValue& value : layers) {
        auto layer = readLayer(value.toObject());
        if (!layer)
            return std::nullopt;
        timeline.layers.push_back(std::move(*layer));
    }
    return timeline;
}

} // namespace brisko
