#pragma once

class QString;

namespace brisko {

/// Logs a file that a loader could not fetch or decode, under the loader's category and the file's logical path, and
/// reports it to the host page's failure address.
void reportLoadFailure(const QString& category, const QString& message, const QString& url);

} // namespace brisko
