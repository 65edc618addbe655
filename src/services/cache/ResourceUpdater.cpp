#include "services/cache/ResourceUpdater.h"

#include "framework/log/Logger.h"
#include "platform/io/ByteArray.h"
#include "platform/io/Zlib.h"
#include "platform/time/Scheduler.h"
#include "services/ResourcePath.h"
#include "services/cache/FileManager.h"

namespace brisko {
namespace {

using VersionTable = ResourceUpdater::VersionTable;

constexpr Milliseconds writeDelay = 2000;
const QString lineBreak = "\r\n";

std::optional<VersionTable> local;
std::optional<VersionTable> remote;
std::optional<VersionTable> dirty;
DelayedCall pendingWrite;

bool isNewer(const QString& version, const QString& than) {
    bool isNumber = false;
    bool thanIsNumber = false;
    const qlonglong number = version.toLongLong(&isNumber);
    const qlonglong thanNumber = than.toLongLong(&thanIsNumber);
    return isNumber && thanIsNumber ? number > thanNumber : version > than;
}

void findDirty() {
    if (!local || !remote)
        return;
    dirty.emplace();
    for (const auto& [path, version] : *remote) {
        if (!local->contains(path) || isNewer(version, local->at(path)))
            dirty->emplace(path, version);
    }
}

/// The address is absolute once a cached copy exists, and relative to the cache folder before.
QString remoteTableFile(const QString& version) {
    const QString address = ResourcePath::parsePath(version + "_resConfig.bin");
    const QString cache = mobile::FileManager::cacheFilePath();
    return address.startsWith(cache) ? address : File::inCache(address).nativePath();
}

void saveTable(const QString& file, const VersionTable& table) {
    if (const auto bytes = ResourceUpdater::encodeResourceConfig(table))
        mobile::FileManager::saveFile(file, *bytes);
    else
        Logger::getLogger("ResourceUpdater").error("The version table is too long to store", file);
}

std::optional<VersionTable> readTable(const QString& file) {
    return ResourceUpdater::decodeResourceConfig(mobile::FileManager::readFile(file).value_or(QByteArray()));
}

std::optional<QString> storedText(const QByteArray& bytes) {
    try {
        return ByteArray(Zlib::uncompress(bytes).value_or(QByteArray())).readUTF();
    } catch (const ByteArrayError&) {
        return std::nullopt;
    }
}

} // namespace

const std::optional<VersionTable>& ResourceUpdater::localResourceConfig() {
    return local;
}

void ResourceUpdater::setLocalResourceConfig(std::optional<VersionTable> table) {
    local = std::move(table);
    findDirty();
}

const std::optional<VersionTable>& ResourceUpdater::remoteResourceConfig() {
    return remote;
}

void ResourceUpdater::setRemoteResourceConfig(std::optional<VersionTable> table) {
    remote = std::move(table);
    findDirty();
}

const std::optional<VersionTable>& ResourceUpdater::dirtyResourceMap() {
    return dirty;
}

bool ResourceUpdater::isDirty(const QString& path) {
    return dirty && dirty->contains(path);
}

void ResourceUpdater::setResourceLatest(const QString& path) {
    if (dirty)
        dirty->erase(path);
    if (local && remote && remote->contains(path)) {
        (*local)[path] = remote->at(path);
        requestWriting();
    }
}

QString ResourceUpdater::localResourceConfigPath() {
    return mobile::FileManager::cacheFilePath() + "local_resConfig.bin";
}

void ResourceUpdater::requestWriting() {
    pendingWrite.cancel();
    pendingWrite = Scheduler::callLater(writeDelay, &saveLocalResourceConfig);
}

void ResourceUpdater::saveLocalResourceConfig() {
    if (!local)
        return;
    pendingWrite.cancel();
    saveTable(localResourceConfigPath(), *local);
}

void ResourceUpdater::initLocalResourceConfig() {
    if (auto table = readTable(localResourceConfigPath()))
        setLocalResourceConfig(std::move(table));
}

void ResourceUpdater::saveRemoteResourceConfig(const QString& version) {
    if (remote)
        saveTable(remoteTableFile(version), *remote);
}

void ResourceUpdater::initRemoteResourceConfig(const QString& version) {
    if (auto table = readTable(remoteTableFile(version)))
        setRemoteResourceConfig(std::move(table));
}

std::optional<VersionTable> ResourceUpdater::decodeResourceConfig(const QByteArray& bytes, bool useZip, bool iskeyMD5) {
    const std::optional<QString> text = useZip ? storedText(bytes) : QString::fromUtf8(bytes);
    if (bytes.isEmpty() || !text)
        return std::nullopt;
    VersionTable table;
    if (text->isEmpty())
        return table;
    for (const QString& line : text->split(lineBreak)) {
        const QString path = line.section(',', 0, 0);
        table[iskeyMD5 ? ResourcePath::parsePath(path) : path] = line.section(',', 1, 1);
    }
    return table;
}

std::optional<QByteArray> ResourceUpdater::encodeResourceConfig(const VersionTable& table, bool compress) {
    QStringList lines;
    for (const auto& [path, version] : table)
        lines << path + ',' + version;
    const QString text = lines.join(lineBreak);
    if (text.toUtf8().size() > ByteArray::MAX_TEXT_BYTES)
        return std::nullopt;
    ByteArray buffer;
    buffer.writeUTF(text);
    return compress ? Zlib::compress(buffer.bytes()) : buffer.bytes();
}

} // namespace brisko
