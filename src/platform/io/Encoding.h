#pragma once

#include <QByteArray>
#include <QString>

namespace brisko {

/// Percent-encodes a value that goes inside an address: all but letters, digits and -_.!~*'().
QString encodeURIComponent(const QString& value);

/// Percent-encodes a whole address: the characters ;,/?:@&=+$# keep their meaning as well.
QString encodeURI(const QString& address);

QString encodeBase64(const QByteArray& bytes);

} // namespace brisko
