#include "platform/io/WholeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace brisko {

std::optional<QByteArray> readWholeFile(const QString& path) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    return file.error() == QFile::NoError ? std::optional(bytes) : std::nullopt;
}

std::optional<QString> writeWholeFile(const QString& path, const QByteArray& bytes) {
    if (!QFileInfo(path).dir().mkpath("."))
        return "The folder cannot be made";
    QSaveFile file(path);
    // commit() does not notice when its own flush meets a full disk, and would put the stump in place.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
        return file.errorString();
    return std::nullopt;
}

void removeUnfinishedWrites(const QString& folder, const QString& extension) {
    // The new contents get their own name only just before they replace the file, and keep it if the program is killed
    // in between.
    const QRegularExpression unfinished("^.+" + QRegularExpression::escape(extension) + "\\.[A-Za-z]{6}$");
    const QDir files(folder);
    for (const QString& name : files.entryList(QDir::Files | QDir::Hidden))
        if (unfinished.match(name).hasMatch())
            QFile::remove(files.filePath(name));
}

} // namespace brisko
