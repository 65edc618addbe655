#pragma once

#include <QByteArray>
#include <QString>

#include <map>
#include <optional>

namespace brisko {

/// Compares the versions of the cached copies with those that the resource service publishes.
///
/// A table is text with one "path,version" per line, joined by CR LF. A stored table is one zlib stream of that text
/// behind its 16-bit length.
class ResourceUpdater {
public:
    using VersionTable = std::map<QString, QString>;

    static const std::optional<VersionTable>& localResourceConfig();
    static void setLocalResourceConfig(std::optional<VersionTable> table);
    static const std::optional<VersionTable>& remoteResourceConfig();
    static void setRemoteResourceConfig(std::optional<VersionTable> table);

    /// The paths whose copy is missing or out of date, with their published versions. None until both tables are set.
    static const std::optional<VersionTable>& dirtyResourceMap();
    static bool isDirty(const QString& path);
    /// The published version of `path` has been cached.
    static void setResourceLatest(const QString& path);

    static QString localResourceConfigPath();
    /// Saves the local table once the requests have paused.
    static void requestWriting();
    static void saveLocalResourceConfig();
    static void initLocalResourceConfig();
    static void saveRemoteResourceConfig(const QString& version);
    static void initRemoteResourceConfig(const QString& version);

    /// Reads a stored table or, without `useZip`, a published one. None for empty or damaged bytes. `iskeyMD5`
    /// resolves each path to its address.
    static std::optional<VersionTable> decodeResourceConfig(const QByteArray& bytes, bool useZip = true,
                                                            bool iskeyMD5 = false);
    /// None when the text is too long for its length field.
    static std::optional<QByteArray> encodeResourceConfig(const VersionTable& table, bool compress = true);
};

} // namespace brisko
