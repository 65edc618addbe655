/*
 * Both directions choose their branch at compile time from the type alone, and the JSON carries no
 * type or field names. The two functions must therefore keep matching branches, and a value is
 * recognised only by its position. Reordering the fields of a struct, or removing one from the
 * middle, would load saved values into the wrong fields. Both recurse until they reach a text, a
 * number or a Long.
 */
#pragma once

#include "model/records/FieldTypes.h"

#include <QJsonArray>
#include <QJsonValue>
#include <boost/pfr/core.hpp>

#include <optional>

// Turns plain state into JSON and back: numbers, enums, texts, Longs, optionals, the standard
// containers, and structs of all these. A struct is the array of its fields, so a field added at
// its end keeps its default in older files.

namespace brisko::sandbox {

// A type without a value_type fails the substitution and simply does not match. A container has
// one, but is not the optional of it.
template <class T>
concept Optional = std::is_same_v<T, std::optional<typename T::value_type>>;
template <class T>
concept Pair = requires {
    typename T::first_type;
};
// clear() tells containers that can grow from std::array, which has begin() but a fixed size and
// is filled in place.
template <class T>
concept Container = requires(T container) {
    container.clear();
};
// Scoped enums do not convert to qint64 by themselves, so enums are let in separately.
template <class T>
concept Number = std::is_enum_v<T> ||(isScalar<T>&& std::is_convertible_v<T, qint64>);

template <class T>
QJsonValue toJson(const T& value) {
    if constexpr (std::is_same_v<T, QString> || std::is_same_v<T, bool> || std::is_floating_point_v<T>) {
        return value;
    } else if constexpr (Number<T>) {
        return static_cast<qint64>(value);
    } else if constexpr (std::is_same_v<T, Long>) {
        return value.toHex();
    } else if constexpr (Optional<T>) {
        return value ? toJson(*value) : QJsonValue();
    } else {
        QJsonArray parts;
        const auto append = [&](const auto& part) { parts.append(toJson(part)); };
        if constexpr (Pair<T>) {
            append(value.first);
            append(value.second);
        } else if constexpr (requires { value.begin(); }) {
            // A map's elements are pairs, so a map of 3 to 7 is written as [[3,7]].
            for (const typename T::value_type& element : value)
                append(element);
        } else {
            boost::pfr::for_each_field(value, append);
        }
        return parts;
    }
}

template <class T>
T fromJson(const QJsonValue& json) {
    if constexpr (std::is_same_v<T, QString>) {
        return json.toString();
    } else if constexpr (std::is_same_v<T, bool>) {
        return json.toBool();
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(json.toDouble());
    } else if constexpr (Number<T>) {
        return static_cast<T>(json.toInteger());
    } else if constexpr (std::is_same_v<T, Long>) {
        return Long::hexToLong(json.toString());
    } else if constexpr (Optional<T>) {
        return json.isNull() ? T() : T(fromJson<typename T::value_type>(json));
    } else if constexpr (Pair<T>) {
        // The key in a map's value_type is const, and a const QString would not match the is_same
        // tests above.
        return {fromJson<std::remove_const_t<typename T::first_type>>(json[0]),
                fromJson<typename T::second_type>(json[1])};
    } else {
        const QJsonArray parts = json.toArray();
        T value{};
        qsizetype next = 0;
        const auto take = [&]<class Part>(Part& part) {
            // Once the parts run out, the remaining fields keep their initializers: [5] read into
            // int a = 1, b = 2 gives 5 and 2.
            if (next < parts.size())
                part = fromJson<Part>(parts[next++]);
        };
        if constexpr (Container<T>) {
            // For sets and maps the position is only a hint, and a repeated key keeps its first
            // entry.
            for (const QJsonValue& part : parts)
                value.insert(value.end(), fromJson<typename T::value_type>(part));
        } else if constexpr (requires { value.begin(); }) {
            for (auto& element : value)
                take(element);
        } else {
            boost::pfr::for_each_field(value, take);
        }
        return value;
    }
}

} // namespace brisko::sandbox
