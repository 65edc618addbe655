#pragma once

#include <QString>

namespace brisko::framework {

/// The locale that art libraries build their picture keys with. Texts come from the model's
/// LocaleManager instead.
struct LocaleManager {
    static inline QString local = "zh_CN";
};

} // namespace brisko::framework
