/*
 * Accepts sound data by its first bytes alone; the rest is not examined.
 */
#include "platform/sound/Sound.h"

namespace brisko {

namespace {

bool startsWithMpegFrame(const QByteArray& bytes) {
    constexpr int REST_OF_SYNC_WORD = 0xE0;
    // A frame starts with eleven set bits: FF FB passes, as FB & E0 is E0.
    return bytes.size() >= 2 && bytes[0] == '\xFF' && (bytes[1] & REST_OF_SYNC_WORD) == REST_OF_SYNC_WORD;
}

} // namespace

Ref<Sound> Sound::fromBytes(const QString& name, const QByteArray& bytes) {
    if (bytes.startsWith("RIFF") || bytes.startsWith("ID3") || startsWithMpegFrame(bytes))
        return make<Sound>(name, bytes);
    return nullptr;
}

} // namespace brisko
