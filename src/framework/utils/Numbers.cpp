#include "framework/utils/Numbers.h"

#include <QLocale>

#include <algorithm>
#include <climits>
#include <cmath>

namespace brisko {

double toNumber(const QString& text) {
    bool valid = false;
    const double value = text.toDouble(&valid);
    return valid || text.trimmed().isEmpty() ? value : std::nan("");
}

int toInt(double value) {
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

QString decimalText(double value) {
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

} // namespace brisko
