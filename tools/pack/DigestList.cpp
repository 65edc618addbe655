/*
 * Converts between digests by logical path and text with one "digest  path" line each.
 */
#include "pack/DigestList.h"

#include "pack/Files.h"

namespace brisko::pack {

DigestList DigestList::parse(const QByteArray& text) {
    DigestList list;
    // Splits at the first double space, so a path that contains one itself stays whole.
    for (const QString& line : QString::fromUtf8(text).split('\n', Qt::SkipEmptyParts))
        list.digests_.insert(line.section("  ", 1), line.section("  ", 0, 0).toUtf8());
    return list;
}

void DigestList::add(const QString& logicalPath, const QByteArray& bytes) {
    // A path that is listed already gets the new digest.
    digests_.insert(logicalPath, sha256Hex(bytes));
}

QByteArray DigestList::toText() const {
    QByteArray text;
    for (const auto& [path, digest] : digests_.asKeyValueRange())
        text += digest + "  " + path.toUtf8() + '\n';
    return text;
}

} // namespace brisko::pack
