#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace brisko {

// For paths that the program builds itself. A path with any part from outside goes through File.

/// Nothing when there is no readable regular file at `path`.
std::optional<QByteArray> readWholeFile(const QString& path);

/// Makes missing folders and replaces the file atomically: a failed write leaves what was there.
/// Gives the reason for a failure, or nothing.
[[nodiscard]] std::optional<QString> writeWholeFile(const QString& path, const QByteArray& bytes);

/// Removes from `folder` what writes that were killed before their end left there: the new contents of a file whose
/// name ends in `extension`, under that name with a dot and six letters appended.
void removeUnfinishedWrites(const QString& folder, const QString& extension);

} // namespace brisko
