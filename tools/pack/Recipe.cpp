/*
 * Turns a recipe into a file's bytes: markup goes through the renderer and a picture encoder, a
 * score through the synthesiser, and a copy passes unchanged.
 */
#include "pack/Recipe.h"

#include "pack/Files.h"
#include "pack/Png.h"
#include "pack/Renderer.h"
#include "pack/Synthesiser.h"

#include <QBuffer>
#include <QFileInfo>
#include <QHash>
#include <QImage>

namespace brisko::pack {
namespace {

constexpr int JPEG_QUALITY = 90;

QByteArray encodeJpeg(const QImage& image) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "JPEG", JPEG_QUALITY))
        throw PackError("cannot encode a picture as JPEG");
    return buffer.data();
}

} // namespace

Recipe Recipe::rendering(const QString& fileName, const QByteArray& source, const QString& origin) {
    static const QHash<QString, Kind> kinds{
        {"png", Kind::Png}, {"jpg", Kind::Jpeg}, {"mp3", Kind::Mp3}, {"wav", Kind::Wav}};
    // The suffix is what follows the last dot, and its case counts: "PNG" is refused.
    const auto kind = kinds.find(QFileInfo(fileName).suffix());
    if (kind == kinds.end())
        throw PackError(fileName + " must end in .png, .jpg, .mp3 or .wav");
    return {*kind, source, origin};
}

QByteArray Recipe::hash() const {
    // The origin is left out because it does not affect the bytes. The kind enters as its number,
    // so reordering the enum changes the hashes.
    return sha256Hex(QByteArray::number(static_cast<int>(kind)) + source);
}

// The try spans the whole body, so a PackError from any step gains the origin in front of its
// message.
QByteArray Recipe::make() const try {
    switch (kind) {
    case Kind::Png: return encodePng(renderMarkup(source));
    case Kind::Jpeg: return encodeJpeg(renderMarkup(source));
    case Kind::Mp3: return encodeMp3(synthesiseWav(source));
    case Kind::Wav: return synthesiseWav(source);
    case Kind::Copy: break;
    }
    return source;
} catch (const PackError& error) {
    throw PackError(origin + ": " + error.what());
}

} // namespace brisko::pack
