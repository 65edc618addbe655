/*
 * Paints one fixed scene into a picture in memory over and over and keeps the processor time of
 * each painting; the result is the median of all kept so far.
 */
#include "tools/bench/ReferenceFrame.h"

#include "tools/bench/Usage.h"

#include <QPainter>

namespace brisko::bench {
namespace {

constexpr int SAMPLES_AT_A_TIME = 5;

QImage filled(QSize size, QRgb color) {
    QImage image(size, qAlpha(color) == 0xFF ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    // This overload of fill() takes the raw pixel, so the colour has to be premultiplied first: in
    // 0x80D9A441 red is 217 at alpha 128 and becomes about 109. An opaque colour stays as it is.
    image.fill(qPremultiply(color));
    return image;
}

} // namespace

ReferenceFrame::ReferenceFrame()
    : surface_(filled({640, 960}, 0xFF000000)),
      background_(filled({640, 960}, 0xFF10345A)),
      tile_(filled({100, 100}, 0x80D9A441)),
      strip_(filled({240, 40}, 0x80F0E6D0)) {}

void ReferenceFrame::sample() {
    for (int count = 0; count < SAMPLES_AT_A_TIME; ++count) {
        const double start = cpuTime();
        paint();
        samples_.push_back(cpuTime() - start);
    }
}

double ReferenceFrame::time() const {
    return percentile(samples_, 50);
}

void ReferenceFrame::paint() {
    QPainter painter(&surface_);
    painter.drawImage(0, 0, background_);
    // Steps of 60 and 78 make the 100 × 100 tiles overlap; the last ends at (640, 958), still
    // within the surface.
    for (int index = 0; index < 120; ++index)
        painter.drawImage(index % 10 * 60, index / 10 * 78, tile_);
    for (int index = 0; index < 40; ++index)
        painter.drawImage(index % 2 * 320 + 40, index / 2 * 48, strip_);
}

} // namespace brisko::bench
