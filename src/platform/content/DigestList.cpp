#include "platform/content/DigestList.h"

#include "platform/io/File.h"

#include <QCryptographicHash>

namespace brisko {

bool DigestList::accepts(const QByteArray& plainBytes) {
    // Only the bundle's own copy counts: the cache holds whatever a server sent.
    const QByteArray list = File::inApplication("resource/digests.txt").read().value_or(QByteArray());
    const QByteArray digest = QCryptographicHash::hash(plainBytes, QCryptographicHash::Sha256).toHex();
    return ('\n' + list).contains('\n' + digest + ' ');
}

} // namespace brisko
