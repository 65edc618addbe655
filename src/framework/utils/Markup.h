#pragma once

#include <QString>

#include <concepts>
#include <initializer_list>

namespace brisko {

/// Makes `text` safe to put into a label's markup: it is shown as written, never read as tags.
QString escapeMarkup(const QString& text);

/// What may stand for a placeholder: a text or a number.
struct PlaceholderValue {
    PlaceholderValue(QString value) : text(std::move(value)) {}
    PlaceholderValue(const char* value) : text(QString::fromUtf8(value)) {}
    PlaceholderValue(std::integral auto value) : text(QString::number(value)) {}
    PlaceholderValue(double value);
    /// A watchable field stands for its value.
    template <class Field>
    requires requires(const Field& field) { field.get(); }
    PlaceholderValue(const Field& field) : PlaceholderValue(field.get()) {}

    QString text;
};

/// Replaces "{0}", "{1}", … by the values. It takes one pass, so a value that itself holds "{1}"
/// stays as it is. A placeholder without a value is left in the text.
QString fillPlaceholders(const QString& pattern, std::initializer_list<PlaceholderValue> values);

} // namespace brisko
