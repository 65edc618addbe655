#pragma once

#include <QString>

namespace brisko {

/// A decimal number from outside: 0 for an empty text, not-a-number for anything else that is no number.
double toNumber(const QString& text);

/// The fraction is cut. Not-a-number gives 0, and a number out of range the nearest integer.
int toInt(double value);
inline int toInt(const QString& text) {
    return toInt(toNumber(text));
}

/// The shortest digits that read back as the value, never in exponent form: "0.1", "25".
QString decimalText(double value);

} // namespace brisko
