/*
 * Reads, writes, lists and hashes files for the packer, turning a failed open or write into a
 * PackError that names the path.
 */
#include "pack/Files.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>

#include <filesystem>

namespace brisko::pack {

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw PackError("cannot read " + path + ": " + file.errorString());
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    // Not QSaveFile: it waits for the disk, which thousands of small files make slow.
    QDir().mkpath(QFileInfo(path).path());
    // The bytes go to a neighbour first and are then renamed, so the final name never shows half a
    // file. Two writers of one path would share that neighbour.
    QFile file(path + ".part");
    // Writes are buffered, so a full disk may show only at the flush.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        throw PackError("cannot write " + path + ": " + file.errorString());
    file.close();
    std::filesystem::rename(file.fileName().toStdString(), path.toStdString());
}

QStringList filesBelow(const QString& folder) {
    const QDir root(folder);
    QStringList files;
    for (QDirIterator it(root.absolutePath(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        files << root.relativeFilePath(it.next());
    // Directory iteration has no fixed order.
    files.sort();
    return files;
}

QByteArray sha256Hex(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

} // namespace brisko::pack
