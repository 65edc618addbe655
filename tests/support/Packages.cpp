/*
 * Builds input files in memory for tests: solid pictures through QImage, zip archives through
 * libzip in a temporary folder, and lists of SHA-256 digests.
 */
#include "tests/support/Packages.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>
#include <QTemporaryDir>
#include <zip.h>

namespace brisko::test {

QByteArray pictureFile(int width, int height, std::uint32_t color, const char* format) {
    QImage image(width, height, QImage::Format_RGB32);
    // The top byte makes the colour opaque: 0xFF0000 becomes 0xFFFF0000.
    image.fill(0xFF000000 | color);
    QBuffer buffer;
    image.save(&buffer, format);
    return buffer.data();
}

QByteArray packageOf(const std::vector<std::pair<const char*, QByteArray>>& entries) {
    const QTemporaryDir folder;
    QFile file(folder.filePath("package"));
    zip_t* archive = zip_open(qPrintable(file.fileName()), ZIP_CREATE, nullptr);
    for (const auto& [name, bytes] : entries)
        zip_file_add(archive, name, zip_source_buffer(archive, bytes.constData(), bytes.size(), 0), ZIP_FL_ENC_UTF_8);
    // libzip reads the buffers only now, without having copied them, so `entries` must stay alive
    // until here. The file can be read only after this.
    zip_close(archive);
    file.open(QFile::ReadOnly);
    return file.readAll();
}

QByteArray digestListOf(const std::vector<QByteArray>& files) {
    QByteArray list;
    for (const QByteArray& file : files)
        list += QCryptographicHash::hash(file, QCryptographicHash::Sha256).toHex() + "  resource/file\n";
    return list;
}

} // namespace brisko::test
