#pragma once

#include <QByteArray>
#include <QString>

namespace brisko {

/// The low byte of each code unit of the text: neither its Latin-1 nor its UTF-8 form. Resource names are hashed, and
/// store receipts encoded, from these bytes.
inline QByteArray lowBytes(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar unit : text)
        bytes += static_cast<char>(unit.cell());
    return bytes;
}

} // namespace brisko
