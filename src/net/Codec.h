#pragma once

#include "model/records/AdventureRecords.h"
#include "model/records/CardRecords.h"
#include "model/records/FuncRecords.h"
#include "model/records/GuideRecords.h"
#include "model/records/LineupRecords.h"
#include "model/records/PlayerRecords.h"
#include "model/records/ShopRecords.h"
#include "model/records/SocialRecords.h"
#include "net/Message.h"

#include <boost/pfr/core.hpp>

#include <tuple>

// The half of the codec that walks records. It is slow to compile: decoders, the sandbox and tests
// include it, screens do not.

namespace brisko {

/// The first `Count` fields of a record, one after another.
template <class Record, std::size_t Count = boost::pfr::tuple_size_v<Record>>
struct RecordWire {
    /// A missing record travels as a new one.
    static void write(ByteArray& out, const Shared<Record>& record) {
        const Shared<Record> source = record ? record : std::make_shared<Record>();
        forEachField(*source, [&]<class Field>(Field& field) { Wire<Field>::write(out, field); });
    }

    static Shared<Record> read(ByteArray& in) {
        auto record = std::make_shared<Record>();
        forEachField(*record, [&](auto& field) { readField(in, field); });
        return record;
    }

    static std::string describe() {
        std::string text;
        Record record{};
        forEachField(record, [&]<class Field>(Field&) { text += Wire<Field>::describe(); });
        return text;
    }

private:
    static void forEachField(Record& record, auto visit) {
        boost::pfr::for_each_field(record, [&](auto& field, std::size_t index) {
            if (index < Count)
                visit(field);
        });
    }

    template <class Field>
    static void readField(ByteArray& in, Field& field) {
        field = Wire<Field>::read(in);
    }

    // A list field may hold narrow integers, which are read as `int`s.
    template <class Element>
    static void readField(ByteArray& in, std::vector<Element>& field) {
        const auto elements = Wire<std::vector<Element>>::read(in);
        field.assign(elements.begin(), elements.end());
    }
};

template <class Record>
struct Wire : RecordWire<Record> {};

template <class Record>
struct Wire<Shared<Record>> : Wire<Record> {};

template <class Record>
struct Wire<WithoutLastField<Record>> : RecordWire<Record, boost::pfr::tuple_size_v<Record> - 1> {};

template <class T>
struct Wire<Watchable<T>> : Wire<T> {
    static void write(ByteArray& out, const Watchable<T>& field) { Wire<T>::write(out, field.get()); }
};

/// The values of a message in either direction. Bytes after the layout are ignored; a body that
/// ends before it throws ByteArrayError. Any thread may call it.
template <class... Wires>
std::tuple<Value<Wires>...> decodeBody(const Message<Wires...>&, const QByteArray& body) {
    [[maybe_unused]] ByteArray in(body);
    // Braces, because only they promise to evaluate from left to right.
    return std::tuple<Value<Wires>...>{Wire<Wires>::read(in)...};
}

} // namespace brisko
