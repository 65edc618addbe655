/*
 * Builds text piece by piece together with the formats that cover it. Spans follow each other
 * without gaps and are never empty, which the lookup by position relies on.
 */
#include "platform/text/RichText.h"

#include <algorithm>

namespace brisko {

RichText::RichText(TextFormat base, QStringView text) : base_(std::move(base)) {
    append(text, base_);
}

void RichText::append(QStringView text, const TextFormat& format) {
    if (text.isEmpty())
        return;
    const int start = int(text_.size());
    text_ += text;
    const int end = int(text_.size());
    // Neighbouring pieces of equal format share one span.
    if (!spans_.empty() && spans_.back().format == format)
        spans_.back().end = end;
    else
        spans_.push_back({start, end, format});
}

const TextFormat& RichText::formatAt(int position) const {
    if (spans_.empty())
        return base_;
    // An end is exclusive: with spans 0 to 3 and 3 to 5, position 3 finds the second, and position
    // 5 falls back to the last.
    const auto span = std::ranges::upper_bound(spans_, position, {}, &Span::end);
    return span == spans_.end() ? spans_.back().format : span->format;
}

QString withUniformLineBreaks(QString text) {
    // The pairs go first, or each would turn into two line breaks.
    if (text.contains(u'\r'))
        text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    return text;
}

} // namespace brisko
