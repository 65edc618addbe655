#include "framework/utils/Markup.h"

#include "framework/utils/Numbers.h"

#include <QRegularExpression>

namespace brisko {

QString escapeMarkup(const QString& text) {
    // Our markup quotes its attributes with apostrophes, which Qt leaves alone.
    return text.toHtmlEscaped().replace(u'\'', QStringLiteral("&#39;"));
}

PlaceholderValue::PlaceholderValue(double value) : text(decimalText(value)) {}

QString fillPlaceholders(const QString& pattern, std::initializer_list<PlaceholderValue> values) {
    static const QRegularExpression placeholder(QStringLiteral(R"(\{(\d{1,2})\})"));

    QString filled;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(pattern)) {
        const std::size_t index = match.capturedView(1).toUInt();
        if (index >= values.size())
            continue;
        filled += QStringView(pattern).sliced(copied, match.capturedStart() - copied);
        filled += values.begin()[index].text;
        copied = match.capturedEnd();
    }
    filled += QStringView(pattern).sliced(copied);
    return filled;
}

} // namespace brisko
