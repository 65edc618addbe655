#pragma once

#include <QByteArray>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace brisko {

/// The keyframes of an animation clip, as its `timeline.json` gives them. Frames count from 1.
struct Timeline {
    static constexpr int maxFrames = 16'000;
    static constexpr int maxLayers = 512;

    enum class Ease { Linear, In, Out, InOut, Hold };

    /// How a layer looks in one frame.
    struct Pose {
        double x = 0;
        double y = 0;
        double scaleX = 1;
        double scaleY = 1;
        double rotation = 0;
        double alpha = 1;
        bool visible = true;
        QString picture;
    };

    struct Key {
        int frame = 1;
        Pose pose;
        /// Of the way from this key to the next.
        Ease ease = Ease::Linear;
    };

    struct Layer {
        QString name;
        /// The pixel of the picture that lies at the pose's position, and about which it turns.
        QPointF anchor;
        bool additive = false;
        /// In ascending order of frames.
        std::vector<Key> keys;

        Pose poseAt(int frame) const;
    };

    /// None when the text is no valid timeline.
    static std::optional<Timeline> parse(const QByteArray& json);

    QSizeF size;
    int frames = 1;
    std::map<QString, int> labels;
    /// From bottom to top.
    std::vector<Layer> layers;
};

} // namespace brisko
