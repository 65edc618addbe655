/*
 * Reads a zip archive from memory through libzip. open() tests the signature, lets the constructor
 * open the archive and collects the entry names, giving up on the first failure; read() then
 * unpacks one entry at a time. The archive handle refers to `bytes_`, so the two live and die
 * together.
 */
#include "platform/content/Package.h"

#include <zip.h>

namespace brisko {

bool Package::hasSignature(const QByteArray& bytes) {
    // Only a cheap look at the first two bytes; whether the archive is sound is left to open().
    return bytes.startsWith("PK");
}

std::unique_ptr<Package> Package::open(QByteArray bytes) {
    if (!hasSignature(bytes))
        return nullptr;
    std::unique_ptr<Package> package(new Package(std::move(bytes)));
    if (!package->archive_)
        return nullptr;

    const zip_int64_t count = zip_get_num_entries(package->archive_, 0);
    if (count > maxEntries)
        return nullptr;
    for (zip_int64_t index = 0; index < count; ++index) {
        const char* name = zip_get_name(package->archive_, static_cast<zip_uint64_t>(index), 0);
        if (!name)
            return nullptr;
        package->names_.append(QString::fromUtf8(name));
    }
    return package;
}

Package::Package(QByteArray bytes) : bytes_(std::move(bytes)) {
    const auto size = static_cast<zip_uint64_t>(bytes_.size());
    // The 0 tells libzip not to free the buffer. It makes no copy either, so `bytes_` must stay
    // unchanged while the archive is open.
    zip_source_t* source = zip_source_buffer_create(bytes_.constData(), size, 0, nullptr);
    if (!source)
        return;
    archive_ = zip_open_from_source(source, ZIP_RDONLY, nullptr);
    // A successful open takes over the source; after a failed one it still belongs to the caller.
    if (!archive_)
        zip_source_free(source);
}

Package::~Package() {
    // Closes without writing anything back, and runs before `bytes_` is destroyed.
    if (archive_)
        zip_discard(archive_);
}

std::optional<QByteArray> Package::read(const QString& name) const {
    zip_stat_t entry;
    // The declared size is checked before it decides how much memory is allocated below.
    if (zip_stat(archive_, name.toUtf8().constData(), 0, &entry) != 0 || entry.size > maxEntrySize)
        return std::nullopt;
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive_, entry.index, 0),
                                                                  &zip_fclose);
    if (!file)
        return std::nullopt;

    // Asking for one byte more exposes an entry that lies about its size, and makes the library
    // reach the end and verify the checksum.
    const auto size = static_cast<qsizetype>(entry.size);
    QByteArray bytes(size + 1, Qt::Uninitialized);
    // For an entry declared as 5 bytes, 6 are requested and exactly 5 must arrive, then a further
    // read must return 0.
    if (zip_fread(file.get(), bytes.data(), entry.size + 1) != size ||
        zip_fread(file.get(), bytes.data() + size, 1) != 0)
        return std::nullopt;
    bytes.chop(1);
    return bytes;
}

} // namespace brisko
