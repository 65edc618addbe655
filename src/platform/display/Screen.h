#pragma once

#include <QImage>

namespace brisko {

/// Stands in for the window where there is none: a picture of the stage, kept up to date by painting what changed.
class Screen {
public:
    /// Paints what changed since the last call, and returns whether anything had.
    bool update();
    const QImage& image() const { return image_; }

    /// The whole stage, painted afresh.
    static QImage photograph();

private:
    QImage image_;
};

} // namespace brisko
