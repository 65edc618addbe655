#include "platform/sound/Sound.h"

namespace brisko {

namespace {

bool startsWithMpegFrame(const QByteArray& bytes) {
    constexpr int restOfSyncWord = 0xE0;
    return bytes.size() >= 2 && bytes[0] == '\xFF' && (bytes[1] & restOfSyncWord) == restOfSyncWord;
}

} // namespace

Ref<Sound> Sound::fromBytes(const QString& name, const QByteArray& bytes) {
    if (bytes.startsWith("RIFF") || bytes.startsWith("ID3") || startsWithMpegFrame(bytes))
        return make<Sound>(name, bytes);
    return nullptr;
}

} // namespace brisko
