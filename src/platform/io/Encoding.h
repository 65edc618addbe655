#pragma once

#include <QByteArray>
#include <QString>

namespace brisko {

/// Percent-encodes a value that goes inside an address: all but letters, digits and -_.!~*'().
QString encodeURIComponent(const QString& value);

/// Percent-encodes a path that goes inside an address as encodeURIComponent() does, but keeps its slashes, so that a
/// server that decodes the address finds the very folders and file that the path names.
QString encodeURIPath(const QString& path);

/// Percent-encodes a whole address: the characters ;,/?:@&=+$# keep their meaning as well.
QString encodeURI(const QString& address);

QString encodeBase64(const QByteArray& bytes);

} // namespace brisko
