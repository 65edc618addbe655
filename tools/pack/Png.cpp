#include "pack/Png.h"

#include "pack/Files.h"

#include <QImage>
#include <QtEndian>

#include <algorithm>

#include <zlib.h>

namespace brisko::pack {
namespace {

constexpr char SIGNATURE[] = "\x89PNG\r\n\x1A\n";
constexpr char NO_FILTER = 0;
constexpr int TRUE_COLOUR = 2;
constexpr int TRUE_COLOUR_WITH_ALPHA = 6;
constexpr int BITS_PER_SAMPLE = 8;
/// A pixel of less alpha changes what lies beneath it by at most two levels of 255, which no eye can tell.
constexpr uchar FAINTEST_SEEN = 3;

QByteArray bigEndian(quint32 value) {
    QByteArray bytes(sizeof value, Qt::Uninitialized);
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray chunk(const QByteArray& type, const QByteArray& data) {
    const QByteArray body = type + data;
    const auto checksum = crc32(0, reinterpret_cast<const Bytef*>(body.constData()), uInt(body.size()));
    return bigEndian(quint32(data.size())) + body + bigEndian(quint32(checksum));
}

QByteArray compressed(const QByteArray& bytes) {
    uLongf size = compressBound(uLong(bytes.size()));
    QByteArray packed(qsizetype(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(bytes.constData()),
                  uLong(bytes.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
        throw PackError("cannot compress a picture");
    packed.truncate(qsizetype(size));
    return packed;
}

bool hasTranslucentPixels(const QImage& picture) {
    if (!picture.hasAlphaChannel())
        return false;
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        if (std::any_of(row, row + pixels.width(), [](QRgb pixel) { return qAlpha(pixel) < 0xFF; }))
            return true;
    }
    return false;
}

/// The soft edges of shadows and glows fade out over a few pixels that nothing shows of. Clearing them keeps a
/// picture's opaque bounds, where some pictures take taps, to what the player sees.
void clearUnseenPixels(QImage& rgba) {
    constexpr int CHANNELS = 4;
    for (int y = 0; y < rgba.height(); ++y) {
        uchar* row = rgba.scanLine(y);
        for (uchar* pixel = row; pixel < row + qsizetype(rgba.width()) * CHANNELS; pixel += CHANNELS) {
            if (pixel[CHANNELS - 1] < FAINTEST_SEEN)
                std::fill_n(pixel, CHANNELS, 0);
        }
    }
}

} // namespace

QByteArray encodePng(const QImage& picture) {
    // An opaque picture without an alpha channel has less to unpack, and the client knows at once that it is opaque.
    const bool alpha = hasTranslucentPixels(picture);
    QImage pixels = picture.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    if (pixels.isNull())
        throw PackError("cannot encode an empty picture as PNG");
    if (alpha)
        clearUnseenPixels(pixels);
    const auto rowSize = qsizetype(pixels.width()) * (alpha ? 4 : 3);
    QByteArray rows;
    rows.reserve((rowSize + 1) * pixels.height());
    for (int y = 0; y < pixels.height(); ++y) {
        rows.append(NO_FILTER);
        rows.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), rowSize);
    }

    QByteArray header = bigEndian(quint32(pixels.width())) + bigEndian(quint32(pixels.height()));
    header += char(BITS_PER_SAMPLE);
    header += char(alpha ? TRUE_COLOUR_WITH_ALPHA : TRUE_COLOUR);
    header += QByteArray(3, '\0'); // deflate, adaptive filtering, no interlace
    return QByteArray(SIGNATURE, sizeof SIGNATURE - 1) + chunk("IHDR", header) + chunk("IDAT", compressed(rows)) +
           chunk("IEND", {});
}

} // namespace brisko::pack
