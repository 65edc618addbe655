#pragma once

#include <QByteArray>
#include <QString>

namespace brisko::pack {

/// Everything needed to make one file's bytes. Equal recipes give equal bytes, which is what
/// lets the cache skip them.
struct Recipe {
    enum class Kind { Copy, Png, Jpeg, Mp3, Wav };

    Kind kind = Kind::Copy;
    QByteArray source; ///< The bytes themselves, a picture's markup or a sound's score.
    QString origin;    ///< "feature/file.lua:line", for messages.

    /// A recipe that renders `source` in the format that the file name asks for.
    static Recipe rendering(const QString& fileName, const QByteArray& source, const QString& origin);

    bool isPicture() const { return kind == Kind::Png || kind == Kind::Jpeg; }
    QByteArray hash() const;
    QByteArray make() const;
};

} // namespace brisko::pack
