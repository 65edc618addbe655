#include "services/cache/FileManager.h"

#include "framework/log/Logger.h"
#include "platform/io/Folders.h"

namespace brisko::mobile {
namespace {

std::optional<File> ifExists(const File& file) {
    return file.exists() ? std::optional(file) : std::nullopt;
}

bool save(const File& file, const QString& name, const QByteArray& bytes) {
    const auto error = file.write(bytes);
    if (error)
        Logger::getLogger("fileManager").debug("save file failed::", name, *error);
    return !error;
}

} // namespace

QString FileManager::cacheFilePath() {
    return Folders::current().cache + '/';
}

bool FileManager::saveCacheFile(const QString& path, const QByteArray& bytes) {
    return save(File::inCache(path), cacheFilePath() + path, bytes);
}

std::optional<QByteArray> FileManager::readCacheFile(const QString& path) {
    return File::inCache(path).read();
}

std::optional<File> FileManager::getCacheFile(const QString& path) {
    return ifExists(File::inCache(path));
}

std::optional<File> FileManager::getAppFile(const QString& path) {
    return ifExists(File::inApplication(path));
}

std::optional<File> FileManager::getLocalFile(const QString& path) {
    return isExistInCache(path) ? getCacheFile(path) : getAppFile(path);
}

bool FileManager::isExistInCache(const QString& path) {
    return getCacheFile(path).has_value();
}

bool FileManager::isExistInLocal(const QString& path) {
    return getLocalFile(path).has_value();
}

bool FileManager::isFileExist(const QString& file) {
    return File::at(file).exists();
}

bool FileManager::saveFile(const QString& file, const QByteArray& bytes) {
    return save(File::at(file), file, bytes);
}

std::optional<QByteArray> FileManager::readFile(const QString& file) {
    return File::at(file).read();
}

void FileManager::readFileAsync(const QString& file, const Callback<void(const std::optional<QByteArray>&)>& done) {
    if (isFileExist(file))
        File::at(file).readAsync(done);
    else
        done(std::nullopt);
}

} // namespace brisko::mobile
