#pragma once

#include "platform/core/Callback.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace brisko {

/// A file below the application, storage or cache folder. Paths come from servers, so one that
/// leads out of its folder gives an invalid File, which does not exist and cannot be written.
class File {
public:
    File() = default;

    static File inApplication(const QString& relativePath);
    static File inStorage(const QString& relativePath);
    static File inCache(const QString& relativePath);
    /// An absolute path below any of the three folders, or else one relative to the application.
    static File at(const QString& path);

    bool isValid() const { return !path_.isEmpty(); }
    /// Absolute and normalised; empty when invalid.
    const QString& nativePath() const { return path_; }
    bool exists() const;

    /// Nothing when the file is missing or unreadable.
    std::optional<QByteArray> read() const;
    /// As UTF-8, without a byte-order mark.
    std::optional<QString> readText() const;
    /// Returns at once; the file is read, and `done` called, between frames.
    void readAsync(Callback<void(const std::optional<QByteArray>&)> done) const;

    /// Atomic, and makes missing folders. Gives the reason for a failure, or nothing. The
    /// application folder is read-only.
    [[nodiscard]] std::optional<QString> write(const QByteArray& bytes) const;
    /// Does nothing for a missing file, or in the application folder.
    void remove() const;

private:
    File(const QString& root, const QString& path, bool writable);

    QString path_;
    bool writable_ = false;
};

} // namespace brisko
