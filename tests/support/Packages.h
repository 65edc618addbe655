#pragma once

#include <QByteArray>

#include <cstdint>
#include <utility>
#include <vector>

namespace brisko::test {

/// The file of a picture of one 0xRRGGBB colour, in the format "png" or "jpeg".
QByteArray pictureFile(int width, int height, std::uint32_t color = 0xFF0000, const char* format = "png");

/// A zip archive of names and their bytes.
QByteArray packageOf(const std::vector<std::pair<const char*, QByteArray>>& entries);

/// The text of a `resource/digests.txt` that accepts these files.
QByteArray digestListOf(const std::vector<QByteArray>& files);

} // namespace brisko::test
