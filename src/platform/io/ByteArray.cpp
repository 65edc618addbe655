/*
 * Reads take their bytes through take(), which checks the count before it advances position_;
 * writes append to bytes_ and leave position_ alone.
 */
#include "platform/io/ByteArray.h"

#include <QtEndian>

namespace brisko {

namespace {

template <class T>
void append(QByteArray& bytes, T value) {
    char encoded[sizeof(T)];
    qToBigEndian(value, encoded);
    bytes.append(encoded, sizeof(T));
}

} // namespace

// The pointer leads into bytes_ and holds only until the buffer next changes, so callers convert
// or copy the bytes at once.
const char* ByteArray::take(qsizetype count) {
    if (count < 0 || count > bytesAvailable())
        throw ByteArrayError("read past the end of the data");
    const char* start = bytes_.constData() + position_;
    position_ += count;
    return start;
}

std::int8_t ByteArray::readByte() {
    return static_cast<std::int8_t>(*take(1));
}

std::int16_t ByteArray::readShort() {
    return qFromBigEndian<std::int16_t>(take(2));
}

std::uint16_t ByteArray::readUnsignedShort() {
    return qFromBigEndian<std::uint16_t>(take(2));
}

std::int32_t ByteArray::readInt() {
    return qFromBigEndian<std::int32_t>(take(4));
}

std::uint32_t ByteArray::readUnsignedInt() {
    return qFromBigEndian<std::uint32_t>(take(4));
}

QString ByteArray::readUTF() {
    // Reads ahead on a copy, so that a count larger than what remains throws with position_ still
    // in front of the count. The bytes 00 02 68 69 give "hi" and move the position by 4.
    ByteArray ahead = *this;
    const qsizetype count = ahead.readUnsignedShort();
    const char* start = ahead.take(count);
    position_ = ahead.position_;
    const QString text = QString::fromUtf8(start, count);
    return text.isNull() ? QStringLiteral("") : text;
}

QByteArray ByteArray::readBytes(qsizetype count) {
    return {take(count), count};
}

void ByteArray::writeByte(int value) {
    // The cast keeps the low eight bits: -1 is written as FF and 300 as 2C.
    append(bytes_, static_cast<std::uint8_t>(value));
}

void ByteArray::writeShort(int value) {
    append(bytes_, static_cast<std::uint16_t>(value));
}

void ByteArray::writeInt(std::int32_t value) {
    append(bytes_, value);
}

void ByteArray::writeUnsignedInt(std::uint32_t value) {
    append(bytes_, value);
}

void ByteArray::writeUTF(const QString& text) {
    const QByteArray encoded = text.toUtf8();
    // Checked before anything is appended, as writeShort() would cut a size of 65536 down to 0.
    if (encoded.size() > MAX_TEXT_BYTES)
        throw ByteArrayError("text too long for its 16-bit length");
    writeShort(static_cast<int>(encoded.size()));
    writeBytes(encoded);
}

void ByteArray::writeBytes(const QByteArray& bytes) {
    bytes_.append(bytes);
}

} // namespace brisko
