#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

struct zip;

namespace brisko {

/// A zip archive held in memory. Its bytes may be hostile: entries are only ever unpacked into
/// memory, one at a time and up to a fixed size.
class Package {
public:
    static constexpr qsizetype maxEntries = 20'000;
    static constexpr qsizetype maxEntrySize = 32 * 1024 * 1024;

    /// Whether the bytes begin as a package does.
    static bool hasSignature(const QByteArray& bytes);
    /// Null when the bytes are no sound archive.
    static std::unique_ptr<Package> open(QByteArray bytes);

    Package(const Package&) = delete;
    Package& operator=(const Package&) = delete;
    ~Package();

    /// The entries' names, in archive order.
    const QStringList& names() const { return names_; }
    /// None when the entry is absent, damaged or too large.
    std::optional<QByteArray> read(const QString& name) const;

private:
    explicit Package(QByteArray bytes);

    const QByteArray bytes_; // The archive reads from these for as long as it is open.
    zip* archive_ = nullptr;
    QStringList names_;
};

} // namespace brisko
