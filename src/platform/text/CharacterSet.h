#pragma once

#include <QString>

#include <vector>

namespace brisko {

/// The characters that an input field accepts, written as a pattern such as "A-Za-z0-9_".
///
/// Each "^" switches between allowing and forbidding what follows ("^ " is all but the blank,
/// "a-z^q" the letters but q), and "\" makes the next character literal. An empty pattern allows
/// everything.
class CharacterSet {
public:
    explicit CharacterSet(const QString& pattern = {});

    const QString& pattern() const { return pattern_; }
    bool contains(char32_t character) const;

private:
    struct Range {
        char32_t first;
        char32_t last;
        bool allowed;
    };

    QString pattern_;
    std::vector<Range> ranges_;
};

} // namespace brisko
