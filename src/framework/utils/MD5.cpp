#include "framework/utils/MD5.h"

#include "framework/utils/LowBytes.h"

#include <QCryptographicHash>

namespace brisko::MD5 {

QString hash(const QString& text) {
    return QString::fromLatin1(QCryptographicHash::hash(lowBytes(text), QCryptographicHash::Md5).toHex());
}

} // namespace brisko::MD5
