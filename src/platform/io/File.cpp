/*
 * Ties a path to one of three root folders and refuses one that leads elsewhere. The factories end
 * in the private constructor, which leaves path_ empty for a path it rejects, and the operations
 * on the disk check for that first.
 */
#include "platform/io/File.h"

#include "platform/io/Folders.h"
#include "platform/io/WholeFile.h"
#include "platform/time/Scheduler.h"

#include <QDir>
#include <QFileInfo>

namespace brisko {

File::File(const QString& root, const QString& path, bool writable) : writable_(writable) {
    // Resolves ".." before the comparison: below the root /a, /a/x/../../b becomes /b and is
    // rejected. The added slash keeps /ab from passing as a path below /a, and makes the root
    // itself invalid too.
    const QString normalised = QDir::cleanPath(path);
    // A NUL would end the path early for the system, after it has been checked here.
    if (normalised.startsWith(root + '/') && !path.contains(QChar::Null))
        path_ = normalised;
}

File File::inApplication(const QString& relativePath) {
    const QString& root = Folders::current().application;
    return {root, root + '/' + relativePath, false};
}

File File::inStorage(const QString& relativePath) {
    const QString& root = Folders::current().storage;
    return {root, root + '/' + relativePath, true};
}

File File::inCache(const QString& relativePath) {
    const QString& root = Folders::current().cache;
    return {root, root + '/' + relativePath, true};
}

File File::at(const QString& path) {
    if (!path.startsWith('/'))
        return inApplication(path);
    const Folders& folders = Folders::current();
    // The writable roots come first, so a path below one of them stays writable even if it also
    // lies below the application folder.
    for (const QString& root : {folders.cache, folders.storage}) {
        if (File file(root, path, true); file.isValid())
            return file;
    }
    return {folders.application, path, false};
}

bool File::exists() const {
    return isValid() && QFileInfo(path_).isFile();
}

std::optional<QByteArray> File::read() const {
    return isValid() ? readWholeFile(path_) : std::nullopt;
}

std::optional<QString> File::readText() const {
    const auto bytes = read();
    return bytes ? std::optional(QString::fromUtf8(*bytes)) : std::nullopt;
}

void File::readAsync(Callback<void(const std::optional<QByteArray>&)> done) const {
    // The task carries its own copy of the File, as the caller's may be gone by the time it runs.
    Scheduler::post({unowned, [file = *this, done = std::move(done)] { done(file.read()); }});
}

std::optional<QString> File::write(const QByteArray& bytes) const {
    if (!isValid())
        return "The path leads outside the application's folders";
    if (!writable_)
        return "The application folder is read-only";
    return writeWholeFile(path_, bytes);
}

void File::remove() const {
    // exists() is true for files alone, so a folder at this path is left in place.
    if (writable_ && exists())
        QFile::remove(path_);
}

} // namespace brisko
