#pragma once

#include "platform/core/Object.h"

#include <QByteArray>
#include <QString>

namespace brisko {

class BitmapData;
class DisplayObject;
class MovieClip;
class PictureLibrary;

/// What a loaded file turned out to be: a picture, a clip, an art library, or bytes that were asked for raw.
struct Content {
    /// Whether a picture, too, has to be on the digest list. A package always has.
    enum class Verify { Packages, Everything };

    /// Safe on hostile bytes. A failure has only an `error`.
    static Content decode(const QByteArray& bytes, Verify verify = Verify::Packages);
    /// Like decode(), but a package is a failure.
    static Content decodePicture(const QByteArray& bytes);
    /// The bytes as they are, provided that they are on the digest list.
    static Content verifyScript(const QByteArray& bytes);

    /// The pixels, when this is a picture.
    Ref<BitmapData> picture() const;
    /// Null unless this is a clip.
    Ref<MovieClip> clip() const;

    explicit operator bool() const { return display || library || !bytes.isNull(); }

    /// A Bitmap or a MovieClip.
    Ref<DisplayObject> display;
    Ref<PictureLibrary> library;
    QByteArray bytes;
    QString error;
};

} // namespace brisko
