#include "platform/io/Zlib.h"

#include <QScopeGuard>

#define ZLIB_CONST
#include <zlib.h>

#include <new>

namespace brisko::Zlib {

namespace {

constexpr qsizetype CHUNK_SIZE = 16 * 1024;

} // namespace

QByteArray compress(const QByteArray& bytes) {
    const auto plainSize = static_cast<uLong>(bytes.size());
    uLongf size = compressBound(plainSize);
    QByteArray stream(static_cast<qsizetype>(size), Qt::Uninitialized);
    if (::compress(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(bytes.constData()),
                   plainSize) != Z_OK)
        throw std::bad_alloc();
    stream.resize(static_cast<qsizetype>(size));
    return stream;
}

std::optional<QByteArray> uncompress(const QByteArray& stream, qsizetype limit) {
    z_stream inflater{};
    if (inflateInit(&inflater) != Z_OK)
        throw std::bad_alloc();
    const auto release = qScopeGuard([&] { inflateEnd(&inflater); });
    inflater.next_in = reinterpret_cast<const Bytef*>(stream.constData());
    inflater.avail_in = static_cast<uInt>(stream.size());

    QByteArray bytes;
    char chunk[CHUNK_SIZE];
    int status = Z_OK;
    while (status == Z_OK) {
        inflater.next_out = reinterpret_cast<Bytef*>(chunk);
        inflater.avail_out = sizeof chunk;
        status = inflate(&inflater, Z_NO_FLUSH);
        bytes.append(chunk, static_cast<qsizetype>(sizeof chunk - inflater.avail_out));
        if (bytes.size() > limit)
            return std::nullopt;
    }
    return status == Z_STREAM_END ? std::optional(bytes) : std::nullopt;
}

} // namespace brisko::Zlib
