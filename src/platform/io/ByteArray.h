#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <stdexcept>

namespace brisko {

/// Thrown by a read past the end of a ByteArray, and by a text too long for its 16-bit length.
class ByteArrayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A buffer of big-endian integers and length-prefixed UTF-8 texts. Writes append; reads advance a
/// position and are all checked. A read or write that fails changes nothing. Copies are cheap.
class ByteArray {
public:
    static constexpr qsizetype MAX_TEXT_BYTES = 0xFFFF;

    ByteArray() = default;
    explicit ByteArray(QByteArray bytes) : bytes_(std::move(bytes)) {}

    /// The whole content, whatever has been read of it.
    const QByteArray& bytes() const { return bytes_; }
    qsizetype length() const { return bytes_.size(); }
    qsizetype position() const { return position_; }
    qsizetype bytesAvailable() const { return length() - position_; }
    void clear() { *this = {}; }

    std::int8_t readByte();
    std::int16_t readShort();
    std::uint16_t readUnsignedShort();
    std::int32_t readInt();
    std::uint32_t readUnsignedInt();
    /// An unsigned 16-bit byte count and that many bytes of UTF-8. Never a null string.
    QString readUTF();
    QByteArray readBytes(qsizetype count);

    /// The narrow writers keep the low bits of their value.
    void writeByte(int value);
    void writeShort(int value);
    void writeInt(std::int32_t value);
    void writeUnsignedInt(std::uint32_t value);
    void writeUTF(const QString& text);
    void writeBytes(const QByteArray& bytes);

private:
    const char* take(qsizetype count);

    QByteArray bytes_;
    qsizetype position_ = 0;
};

} // namespace brisko
