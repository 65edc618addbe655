/*
 * Turns a pattern into an ordered list of ranges, each allowing or forbidding, which contains()
 * then tries in turn.
 */
#include "platform/text/CharacterSet.h"

#include <string>

namespace brisko {

CharacterSet::CharacterSet(const QString& pattern) : pattern_(pattern) {
    const std::u32string source = pattern.toStdU32String();
    size_t at = 0;
    const auto takeLiteral = [&] {
        // A backslash at the very end stands for itself.
        if (source[at] == U'\\' && at + 1 < source.size())
            ++at;
        return source[at++];
    };

    bool allowed = true;
    while (at < source.size()) {
        if (source[at] == U'^') {
            allowed = !allowed;
            ++at;
            continue;
        }
        const char32_t first = takeLiteral();
        // A "-" with nothing after it is a literal, as in "a-".
        const bool isRange = at + 1 < source.size() && source[at] == U'-';
        at += isRange ? 1 : 0;
        ranges_.push_back({first, isRange ? takeLiteral() : first, allowed});
    }
}

bool CharacterSet::contains(char32_t character) const {
    // A pattern that opens with "^" starts from everything allowed.
    bool allowed = pattern_.isEmpty() || pattern_.startsWith(u'^');
    for (const Range& range : ranges_) {
        // No early exit, as the last match wins: in "a-z^q", q is first allowed, then forbidden.
        if (range.first <= character && character <= range.last)
            allowed = range.allowed;
    }
    return allowed;
}

} // namespace brisko
