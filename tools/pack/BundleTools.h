#pragma once

#include <QString>

namespace brisko::pack {

/// Packs the pictures below a folder, with its `timeline.json` if it is a clip, into a bundle under
/// `logicalPath`, and lists the package's digest there.
void packFolder(const QString& folder, const QString& bundle, const QString& logicalPath);

/// Copies a plain bundle to a new folder in the form that the descrambling resource mode reads.
void scrambleBundle(const QString& bundle, const QString& target);

} // namespace brisko::pack
