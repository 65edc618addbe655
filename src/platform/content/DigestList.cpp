#include "platform/content/DigestList.h"

#include "platform/io/File.h"

#include <openssl/sha.h>

namespace brisko {

bool DigestList::accepts(const QByteArray& plainBytes) {
    // Only the bundle's own copy counts: the cache holds whatever a server sent.
    const QByteArray list = File::inApplication("resource/digests.txt").read().value_or(QByteArray());
    // Every start hashes all the art, which takes Qt's own SHA-256 a third of the start's time.
    QByteArray digest(SHA256_DIGEST_LENGTH, 0);
    SHA256(reinterpret_cast<const uchar*>(plainBytes.constData()), std::size_t(plainBytes.size()),
           reinterpret_cast<uchar*>(digest.data()));
    return ('\n' + list).contains('\n' + digest.toHex() + ' ');
}

} // namespace brisko
