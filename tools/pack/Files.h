#pragma once

#include <QByteArray>
#include <QStringList>

#include <stdexcept>

namespace brisko::pack {

/// A fault in the sources or on the disk. Its text is meant for whoever edits the content.
class PackError : public std::runtime_error {
public:
    explicit PackError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

QByteArray readFile(const QString& path);

/// Writes atomically, making the folders on the way.
void writeFile(const QString& path, const QByteArray& bytes);

/// The files below a folder, relative to it and sorted. A missing folder has none.
QStringList filesBelow(const QString& folder);

QByteArray sha256Hex(const QByteArray& bytes);

} // namespace brisko::pack
