#include "pack/Archive.h"

#include "pack/Files.h"

#include <zip.h>

#include <memory>

namespace brisko::pack {
namespace {

// MS-DOS form of 1 January 2020; unlike a time_t it does not depend on the time zone.
constexpr zip_uint16_t FIXED_DATE = (2020 - 1980) << 9 | 1 << 5 | 1;

/// libzip writes nothing for an archive without entries; a bare end record is a valid one.
QByteArray emptyZip() {
    return QByteArray("PK\x05\x06").leftJustified(22, '\0');
}

bool store(zip_t* archive, const QString& name, const QByteArray& bytes) {
    zip_source_t* source = zip_source_buffer(archive, bytes.constData(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive, name.toUtf8(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    // Pictures are compressed already.
    return zip_set_file_compression(archive, index, ZIP_CM_STORE, 0) == 0 &&
           zip_file_set_dostime(archive, index, 0, FIXED_DATE, 0) == 0;
}

QByteArray contentsOf(zip_source_t* source) {
    zip_stat_t stat;
    zip_source_stat(source, &stat);
    QByteArray bytes(static_cast<qsizetype>(stat.size), '\0');
    zip_source_open(source);
    zip_source_read(source, bytes.data(), stat.size);
    zip_source_close(source);
    return bytes;
}

} // namespace

QByteArray makeZip(const QMap<QString, QByteArray>& entries) {
    if (entries.isEmpty())
        return emptyZip();

    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> buffer(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    zip_t* archive = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr);
    if (!archive)
        throw PackError("cannot start a zip");
    zip_source_keep(buffer.get()); // Closing the archive drops its own reference.

    bool stored = true;
    for (const auto& [name, bytes] : entries.asKeyValueRange())
        stored = stored && store(archive, name, bytes);
    if (!stored || zip_close(archive) != 0) {
        const QString reason = zip_strerror(archive);
        zip_discard(archive);
        throw PackError("cannot write a zip: " + reason);
    }
    return contentsOf(buffer.get());
}

} // namespace brisko::pack
