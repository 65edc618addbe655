#pragma once

#include <QImage>
#include <functional>

namespace brisko {

/// Pixels that can be made again: decoded, sliced and scaled pictures, and outlined texts. They share one budget, and
/// those that were not painted for longest go first, so memory follows what is on the screen and not what has been.
class PictureCache {
public:
    struct Key {
        /// Stands for the pixels that it is made from.
        quint64 source;
        QSize size;
        /// Empty unless it was brought to `size` by slicing.
        QRect grid = {};
        /// Empty unless it was then scaled.
        QSize scaledSize = {};

        bool operator==(const Key&) const = default;
    };

    static QImage get(const Key& key, const std::function<QImage()>& make);
    static void remove(const Key& key);
    /// Whether a picture of that size leaves room for the rest of a screen.
    static bool hasRoomFor(QSize size);
    /// A window with more pixels than the stage needs a budget that is larger in proportion.
    static void setResolution(double pixelsPerUnit);
};

} // namespace brisko
