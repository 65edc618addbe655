#pragma once

#include "platform/text/RichText.h"

#include <QRectF>
#include <QTextLayout>

#include <memory>
#include <optional>

namespace brisko {

/// Rich text shaped and broken into lines, once. The first line's top is y = 0.
///
/// A line's height follows from its font size alone, and glyphs are not hinted, so a text measures
/// the same at every window scale.
class TextLayout {
public:
    /// Lines from `first` to `last`, both included.
    struct LineRange {
        int first;
        int last;
    };

    /// Without a `wrapWidth`, lines end only at line breaks.
    TextLayout(const RichText& text, std::optional<double> wrapWidth);

    /// Sets the width in which centred and right-aligned lines are placed.
    void alignWithin(double width) { boxWidth_ = width; }

    double width() const { return width_; }
    double height() const { return lines_.back().bottom(); }

    int lineCount() const { return int(lines_.size()); }
    TextLineMetrics lineMetrics(int line) const { return lines_[line].metrics; }
    QRectF lineRect(int line) const;
    int lineOf(int position) const;
    /// The whole lines that fit in `height` from line `first` on: at least that one.
    LineRange linesFrom(int first, double height) const;
    /// The whole lines that fit in `height` up to line `last`: at least that one.
    LineRange linesUpTo(int last, double height) const;

    /// The caret position nearest to a point.
    int positionAt(QPointF point) const;
    /// The index of the character under a point.
    std::optional<int> characterAt(QPointF point) const;
    /// As high as the line, and without width.
    QRectF caretRect(int position) const;
    /// The part of a line that the characters from `start` up to `end` cover.
    QRectF rangeRect(int line, int start, int end) const;

    void paint(QPainter& painter, LineRange lines) const;

private:
    struct Line {
        QTextLine shaped;
        int paragraphStart;
        double top;
        TextLineMetrics metrics;
        TextAlign align;
        quint32 color; ///< Of the paragraph's first span.

        int start() const { return paragraphStart + shaped.textStart(); }
        int end() const { return start() + shaped.textLength(); }
        double bottom() const { return top + metrics.height(); }
    };

    void addParagraph(const RichText& text, int start, int end, std::optional<double> wrapWidth);
    void addLine(const RichText& text, int paragraphStart, QTextLine shaped);
    double leftOf(const Line& line) const;
    double xOf(const Line& line, int position) const;
    int lineAt(double y) const;

    std::vector<std::unique_ptr<QTextLayout>> paragraphs_;
    std::vector<Line> lines_;
    double width_ = 0;
    double boxWidth_ = 0;
};

} // namespace brisko
