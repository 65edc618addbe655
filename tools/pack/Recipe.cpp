#include "pack/Recipe.h"

#include "pack/Files.h"
#include "pack/Renderer.h"
#include "pack/Synthesiser.h"

#include <QBuffer>
#include <QFileInfo>
#include <QHash>
#include <QImage>

namespace brisko::pack {
namespace {

constexpr int JPEG_QUALITY = 90;
constexpr int PNG_QUALITY = 60; // Light compression: a quarter of the time for a few more bytes.

QByteArray encode(const QImage& image, const char* format, int quality) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format, quality))
        throw PackError(QString("cannot encode a picture as ") + format);
    return buffer.data();
}

} // namespace

Recipe Recipe::rendering(const QString& fileName, const QByteArray& source, const QString& origin) {
    static const QHash<QString, Kind> kinds{
        {"png", Kind::Png}, {"jpg", Kind::Jpeg}, {"mp3", Kind::Mp3}, {"wav", Kind::Wav}};
    const auto kind = kinds.find(QFileInfo(fileName).suffix());
    if (kind == kinds.end())
        throw PackError(fileName + " must end in .png, .jpg, .mp3 or .wav");
    return {*kind, source, origin};
}

QByteArray Recipe::hash() const {
    return sha256Hex(QByteArray::number(static_cast<int>(kind)) + source);
}

QByteArray Recipe::make() const try {
    switch (kind) {
    case Kind::Png: return encode(renderMarkup(source), "PNG", PNG_QUALITY);
    case Kind::Jpeg: return encode(renderMarkup(source), "JPEG", JPEG_QUALITY);
    case Kind::Mp3: return encodeMp3(synthesiseWav(source));
    case Kind::Wav: return synthesiseWav(source);
    case Kind::Copy: break;
    }
    return source;
} catch (const PackError& error) {
    throw PackError(origin + ": " + error.what());
}

} // namespace brisko::pack
