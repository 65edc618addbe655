#pragma once

#include "platform/text/TextFormat.h"

#include <vector>

namespace brisko {

/// Text with formats. Its spans cover it in order, and "\n" is its only line break.
class RichText {
public:
    struct Span {
        int start;
        int end;
        TextFormat format;
    };

    /// `base` is the format of the text while it is empty: it still has a line, and a caret.
    explicit RichText(TextFormat base = {}, QStringView text = {});

    void append(QStringView text, const TextFormat& format);

    const QString& text() const { return text_; }
    const std::vector<Span>& spans() const { return spans_; }
    /// The format of the character at `position`; beyond the end, that of the last one.
    const TextFormat& formatAt(int position) const;

private:
    TextFormat base_;
    QString text_;
    std::vector<Span> spans_;
};

/// Writes each "\r\n" and "\r" as "\n".
QString withUniformLineBreaks(QString text);

} // namespace brisko
