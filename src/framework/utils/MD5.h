#pragma once

#include <QString>

namespace brisko::MD5 {

/// 32 lower-case digits. Only the low byte of each code unit counts, not the text's UTF-8 form:
/// that is how scrambled resources are named.
QString hash(const QString& text);

} // namespace brisko::MD5
