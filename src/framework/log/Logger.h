#pragma once

#include "framework/utils/Numbers.h"
#include "platform/core/Callback.h"

#include <QString>

#include <concepts>
#include <initializer_list>
#include <string_view>
#include <type_traits>

namespace brisko {

class ILoggerClip;

/// One logger per category. Each call writes one line: the category in upper case, a colon, and
/// the values joined with commas.
class Logger {
public:
    enum Level { FATAL = 1, ERROR, WARN, INFO, DEBUG };

    /// The sink; without one, lines go to the debug console. It must clear this when it dies.
    static inline ILoggerClip* outputClip = nullptr;
    /// Sees every line with its level, whichever sink is installed. Tests listen here.
    static inline Callback<void(Level, const QString& line)> monitor;

    /// Categories that differ only in case share a logger.
    static Logger& getLogger(const QString& category = QStringLiteral("ROOT"));

    explicit Logger(QString category);

    const QString& category() const { return category_; }

    void debug(const auto&... values) const { write(DEBUG, {textOf(values)...}); }
    void info(const auto&... values) const { write(INFO, {textOf(values)...}); }
    void warn(const auto&... values) const { write(WARN, {textOf(values)...}); }
    void error(const auto&... values) const { write(ERROR, {textOf(values)...}); }
    void fatal(const auto&... values) const { write(FATAL, {textOf(values)...}); }

    /// Like `info`, with the local time of day appended.
    void infoTime(const QString& text) const;

private:
    template <class T>
    static QString textOf(const T& value) {
        if constexpr (std::is_null_pointer_v<T>) {
            return {};
        } else if constexpr (std::is_same_v<T, bool>) {
            return QString::fromLatin1(value ? "true" : "false");
        } else if constexpr (std::is_enum_v<T>) {
            return QString::number(static_cast<long long>(value));
        } else if constexpr (std::is_integral_v<T>) {
            return QString::number(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            return decimalText(value);
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            const std::string_view text = value;
            return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        } else if constexpr (std::is_convertible_v<const T&, QString>) {
            return value;
        } else if constexpr (requires { value.toString(); }) {
            return value.toString();
        } else if constexpr (requires { value ? *value : *value; }) {
            return value ? textOf(*value) : QString();
        } else {
            QString joined;
            for (const auto& element : value)
                joined += u',' + textOf(element);
            return joined.mid(1);
        }
    }

    void write(Level level, std::initializer_list<QString> texts) const;

    QString category_;
    Level level_ = DEBUG;
};

} // namespace brisko
