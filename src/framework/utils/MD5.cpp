#include "framework/utils/MD5.h"

#include <QCryptographicHash>

namespace brisko::MD5 {

QString hash(const QString& text) {
    QByteArray lowBytes;
    for (const QChar unit : text)
        lowBytes += static_cast<char>(unit.cell());
    return QString::fromLatin1(QCryptographicHash::hash(lowBytes, QCryptographicHash::Md5).toHex());
}

} // namespace brisko::MD5
