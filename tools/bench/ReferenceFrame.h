#pragma once

#include <QImage>

namespace brisko::bench {

/// The yardstick of frames and openings: plain QPainter drawing an opaque 640 × 960 picture, 120 translucent ones of
/// 100 × 100 and 40 of 240 × 40.
class ReferenceFrame {
public:
    ReferenceFrame();

    /// Times a few more. Called all through a run, so that the reference meets the same machine as the game.
    void sample();
    /// The median, in milliseconds.
    double time() const;

private:
    void paint();

    QImage surface_;
    QImage background_;
    QImage tile_;
    QImage strip_;
    std::vector<double> samples_;
};

} // namespace brisko::bench
