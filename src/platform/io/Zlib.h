#pragma once

#include <QByteArray>

#include <optional>

/// Whole buffers as single zlib streams (RFC 1950).
namespace brisko::Zlib {

inline constexpr qsizetype DEFAULT_INFLATION_LIMIT = 16 * 1024 * 1024;

QByteArray compress(const QByteArray& bytes);

/// Nothing when the stream is damaged, cut short, or would grow beyond `limit` bytes.
std::optional<QByteArray> uncompress(const QByteArray& stream, qsizetype limit = DEFAULT_INFLATION_LIMIT);

} // namespace brisko::Zlib
