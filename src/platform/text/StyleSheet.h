#pragma once

#include <QtGlobal>

namespace brisko {

/// The look of the links in a text field: at rest, under the pointer and pressed.
struct StyleSheet {
    struct Rule {
        quint32 color = 0;
        bool underline = false;

        bool operator==(const Rule&) const = default;
    };

    Rule link;
    Rule hover;
    Rule active;

    bool operator==(const StyleSheet&) const = default;
};

} // namespace brisko
