#pragma once

#include <QByteArray>

namespace brisko::pack {

/// Plays a score, the JSON that `lua/sound.lua` writes, into a mono 16-bit WAV file.
QByteArray synthesiseWav(const QByteArray& score);

/// Runs `lame`.
QByteArray encodeMp3(const QByteArray& wav);

} // namespace brisko::pack
