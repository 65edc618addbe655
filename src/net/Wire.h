#pragma once

#include "model/records/FieldTypes.h"
#include "platform/io/ByteArray.h"

namespace brisko {

/// In a message's declaration: the record, but its last field does not travel.
template <class Record>
struct WithoutLastField;

template <class W>
struct ValueOf {
    using Type = std::conditional_t<isScalar<W>, W, Shared<W>>;
};

/// What code holds for a value that is declared as `W`: every integer is an `int`, every record is
/// shared.
template <class W>
using Value = typename ValueOf<W>::Type;

template <int Bits>
struct ValueOf<NarrowInt<Bits>> : ValueOf<int> {};

template <class Record>
struct ValueOf<Shared<Record>> : ValueOf<Record> {};

template <class Record>
struct ValueOf<WithoutLastField<Record>> : ValueOf<Record> {};

template <class Element>
struct ValueOf<std::vector<Element>> {
    using Type = std::vector<Value<Element>>;
};

/// How a `W` travels: `write(out, value)`, `read(in)` and `describe()` for the protocol listing.
/// Records are in Codec.h; no request carries one, so a screen need not compile that.
template <class W>
struct Wire;

template <>
struct Wire<bool> {
    static void write(ByteArray& out, bool value) { out.writeByte(value); }
    static bool read(ByteArray& in) { return in.readByte() != 0; }
    static const char* describe() { return " bool"; }
};

template <>
struct Wire<S8> {
    static void write(ByteArray& out, int value) { out.writeByte(value); }
    static int read(ByteArray& in) { return in.readByte(); }
    static const char* describe() { return " s8"; }
};

template <>
struct Wire<S16> {
    static void write(ByteArray& out, int value) { out.writeShort(value); }
    static int read(ByteArray& in) { return in.readShort(); }
    static const char* describe() { return " s16"; }
};

template <>
struct Wire<S32> {
    static void write(ByteArray& out, int value) { out.writeInt(value); }
    static int read(ByteArray& in) { return in.readInt(); }
    static const char* describe() { return " s32"; }
};

template <>
struct Wire<Long> {
    static void write(ByteArray& out, Long value) { value.write(out); }
    static Long read(ByteArray& in) { return Long::read(in); }
    static const char* describe() { return " long"; }
};

template <>
struct Wire<Str> {
    static void write(ByteArray& out, const QString& value) { out.writeUTF(value); }
    static QString read(ByteArray& in) { return in.readUTF(); }
    static const char* describe() { return " str"; }
};

/// A signed 16-bit count, then the elements.
template <class Element>
struct Wire<std::vector<Element>> {
    static constexpr std::size_t maxCount = 0x7FFF;

    template <class Held>
    static void write(ByteArray& out, const std::vector<Held>& list) {
        if (list.size() > maxCount)
            throw ByteArrayError("list too long for its 16-bit count");
        out.writeShort(static_cast<int>(list.size()));
        for (const Held& element : list)
            Wire<Element>::write(out, element);
    }

    /// Reserves nothing: the count is only the sender's claim.
    static std::vector<Value<Element>> read(ByteArray& in) {
        std::vector<Value<Element>> list;
        for (int left = in.readShort(); left > 0; --left)
            list.push_back(Wire<Element>::read(in));
        return list;
    }

    static std::string describe() { return std::string(" [") + Wire<Element>::describe() + " ]"; }
};

} // namespace brisko
