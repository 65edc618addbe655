#pragma once

#include <QImage>

namespace brisko {

/// Stands in for the window where there is none: a picture of the stage, kept up to date by painting what changed.
class Screen {
public:
    /// `scale` is the pixels of the picture for each of the stage.
    explicit Screen(double scale = 1) : scale_(scale) {}

    /// Paints what changed since the last call, and returns whether anything had.
    bool update();
    const QImage& image() const { return image_; }

    /// The whole stage, painted afresh.
    static QImage photograph();

private:
    double scale_;
    QImage image_;
};

} // namespace brisko
