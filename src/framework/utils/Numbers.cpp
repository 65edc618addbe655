#include "framework/utils/Numbers.h"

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

} // namespace brisko
