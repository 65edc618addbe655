/*
 * Percent-encodes the UTF-8 bytes of a text, so that é becomes %C3%A9, in three variants that
 * differ in the characters they leave alone, and writes bytes as Base64.
 */
#include "platform/io/Encoding.h"

namespace brisko {

QString encodeURIComponent(const QString& value) {
    return QString::fromLatin1(value.toUtf8().toPercentEncoding("!*'()"));
}

QString encodeURIPath(const QString& path) {
    return QString::fromLatin1(path.toUtf8().toPercentEncoding("!*'()/"));
}

QString encodeURI(const QString& address) {
    return QString::fromLatin1(address.toUtf8().toPercentEncoding("!*'();,/?:@&=+$#"));
}

QString encodeBase64(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toBase64());
}

} // namespace brisko
