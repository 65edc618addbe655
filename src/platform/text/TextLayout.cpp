/*
 * Shapes rich text with one QTextLayout per paragraph and gathers the lines of them all in a
 * single list, from top to bottom. Hit tests, caret rectangles and painting work on that list.
 * Positions count from the start of the whole text, while Qt counts from the start of the
 * paragraph, so each crossing adds or subtracts paragraphStart. Alignment is applied when a line
 * is placed, not when it is shaped, so alignWithin() can change the width without shaping again.
 */
#include "platform/text/TextLayout.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <span>

namespace brisko {
namespace {

constexpr int MAX_FONT_SIZE = 127;
constexpr double UNLIMITED_WIDTH = 1 << 22;

// Shares of the font size. The family's own line box is half again as high as its glyphs, which
// would push labels off their rows.
constexpr double ASCENT = 0.96;
constexpr double DESCENT = 0.21;
constexpr double LINE_GAP = 0.18;

/// Installed with the system's fonts, not carried in the bundle.
constexpr auto GAME_FONT = "Noto Sans CJK SC";

// Also used for line heights, so glyphs and lines agree on the clamped size: 0 becomes 1 and 200
// becomes 127.
int pixelSizeOf(const TextFormat& format) {
    return std::clamp(format.size, 1, MAX_FONT_SIZE);
}

QFont fontOf(const TextFormat& format) {
    QStringList families{GAME_FONT};
    if (!format.font.isEmpty())
        families.prepend(format.font);
    QFont font(families);
    font.setPixelSize(pixelSizeOf(format));
    font.setBold(format.bold);
    font.setItalic(format.italic);
    font.setUnderline(format.underline);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

// The spans that overlap a range, found by binary search, which needs them in order. For spans
// 0–4, 4–9 and 9–12, the range 3 to 9 gives the first two. An empty range on a border between
// spans gives none.
std::span<const RichText::Span> spansBetween(const RichText& text, int start, int end) {
    const auto& spans = text.spans();
    const auto first = std::ranges::upper_bound(spans, start, {}, &RichText::Span::end);
    return {first, std::ranges::lower_bound(first, spans.end(), end, {}, &RichText::Span::start)};
}

QList<QTextLayout::FormatRange> formatRanges(std::span<const RichText::Span> spans, int start, int end) {
    QList<QTextLayout::FormatRange> ranges;
    for (const RichText::Span& span : spans) {
        QTextCharFormat format;
        format.setFont(fontOf(span.format));
        format.setForeground(QColor::fromRgb(span.format.color));
        // Cuts the span to the paragraph and counts from its start: span 3–12 in paragraph 5–10
        // becomes offset 0, length 5.
        const int from = std::max(span.start, start);
        ranges.append({from - start, std::min(span.end, end) - from, format});
    }
    return ranges;
}

} // namespace

TextLayout::TextLayout(const RichText& text, std::optional<double> wrapWidth) {
    const int length = int(text.text().size());
    // The `<=` gives an empty text, or the end of a text after its last line break, a paragraph of
    // its own: "a\n" makes two. So there is at least one line, which height() and the lookups rely
    // on.
    for (int start = 0; start <= length;) {
        const int lineBreak = int(text.text().indexOf(u'\n', start));
        const int end = lineBreak < 0 ? length : lineBreak;
        addParagraph(text, start, end, wrapWidth);
        start = end + 1;
    }
}

void TextLayout::addParagraph(const RichText& text, int start, int end, std::optional<double> wrapWidth) {
    // The entries in lines_ refer to their QTextLayout, so the paragraphs must live as long as the
    // lines.
    QTextLayout& paragraph = *paragraphs_.emplace_back(
        std::make_unique<QTextLayout>(text.text().mid(start, end - start), fontOf(text.formatAt(start))));

    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setTextDirection(Qt::LeftToRight);
    option.setUseDesignMetrics(true);
    option.setWrapMode(wrapWidth ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    if (!wrapWidth)
        option.setFlags(QTextOption::IncludeTrailingSpaces);
    paragraph.setTextOption(option);
    paragraph.setCacheEnabled(true);
    // A single span needs no ranges: the paragraph's font covers it, and paint() sets its colour
    // with the pen.
    if (const auto spans = spansBetween(text, start, end); spans.size() > 1)
        paragraph.setFormats(formatRanges(spans, start, end));

    paragraph.beginLayout();
    for (QTextLine line = paragraph.createLine(); line.isValid(); line = paragraph.createLine()) {
        line.setLineWidth(std::clamp(wrapWidth.value_or(UNLIMITED_WIDTH), 0.0, UNLIMITED_WIDTH));
        addLine(text, start, line);
    }
    paragraph.endLayout();
}

void TextLayout::addLine(const RichText& text, int paragraphStart, QTextLine shaped) {
    const int start = paragraphStart + shaped.textStart();
    // Starts from the format at the line's start, so that an empty line has a height too. The
    // largest span then decides.
    int size = pixelSizeOf(text.formatAt(start));
    for (const RichText::Span& span : spansBetween(text, start, start + shaped.textLength()))
        size = std::max(size, pixelSizeOf(span.format));

    const TextFormat& format = text.formatAt(paragraphStart);
    const double gap = std::round(size * LINE_GAP) + format.leading;
    lines_.push_back({
        .shaped = shaped,
        .paragraphStart = paragraphStart,
        .top = lines_.empty() ? 0 : std::max(lines_.back().top, lines_.back().bottom() + gap),
        .metrics = {std::round(size * ASCENT), std::round(size * DESCENT)},
        .align = format.align,
        .color = format.color,
    });
    width_ = std::max(width_, std::ceil(shaped.naturalTextWidth()));
}

double TextLayout::leftOf(const Line& line) const {
    // A line wider than the box starts at its left edge whatever its alignment. In a box of 100, a
    // line of 61 leaves 39: centred it starts at 19, right-aligned at 39.
    const double room = std::max(0.0, boxWidth_ - line.shaped.naturalTextWidth());
    if (line.align == TextAlign::Left)
        return 0;
    return std::floor(line.align == TextAlign::Center ? room / 2 : room);
}

double TextLayout::xOf(const Line& line, int position) const {
    // The clamp lets callers pass a range that runs over several lines and get just this line's
    // share.
    const int inLine = std::clamp(position, line.start(), line.end());
    return leftOf(line) + line.shaped.cursorToX(inLine - line.paragraphStart);
}

QRectF TextLayout::lineRect(int index) const {
    const Line& line = lines_[index];
    return {leftOf(line), line.top, line.shaped.naturalTextWidth(), line.metrics.height()};
}

int TextLayout::lineOf(int position) const {
    // A position where the text wraps belongs to the later line: with lines starting at 0, 6 and
    // 12, position 6 is on the second.
    const auto next = std::ranges::upper_bound(lines_, position, {}, &Line::start);
    return std::max(0, int(next - lines_.begin()) - 1);
}

int TextLayout::lineAt(double y) const {
    // The gap below a line counts as part of it, and points above or below the text go to the
    // first or last line.
    const auto next = std::ranges::upper_bound(lines_, y, {}, &Line::top);
    return std::max(0, int(next - lines_.begin()) - 1);
}

TextLayout::LineRange TextLayout::linesFrom(int first, double height) const {
    int last = first;
    while (last + 1 < lineCount() && lines_[last + 1].bottom() - lines_[first].top <= height)
        ++last;
    return {first, last};
}

TextLayout::LineRange TextLayout::linesUpTo(int last, double height) const {
    int first = last;
    while (first > 0 && lines_[last].bottom() - lines_[first - 1].top <= height)
        --first;
    return {first, last};
}

int TextLayout::positionAt(QPointF point) const {
    const Line& line = lines_[lineAt(point.y())];
    return line.paragraphStart + line.shaped.xToCursor(point.x() - leftOf(line));
}

std::optional<int> TextLayout::characterAt(QPointF point) const {
    const int index = lineAt(point.y());
    // Unlike positionAt(), a point beside the text or in a gap hits nothing.
    if (!lineRect(index).contains(point))
        return std::nullopt;
    const Line& line = lines_[index];
    // Picks the character under the point; the default mode would give the next index from a
    // character's right half.
    return line.paragraphStart + line.shaped.xToCursor(point.x() - leftOf(line), QTextLine::CursorOnCharacter);
}

QRectF TextLayout::caretRect(int position) const {
    return rangeRect(lineOf(position), position, position);
}

QRectF TextLayout::rangeRect(int index, int start, int end) const {
    const Line& line = lines_[index];
    return {QPointF(xOf(line, start), line.top), QPointF(xOf(line, end), line.bottom())};
}

void TextLayout::paint(QPainter& painter, LineRange range) const {
    for (int index = range.first; index <= range.last; ++index) {
        const Line& line = lines_[index];
        painter.setPen(QColor::fromRgb(line.color));
        // Qt places a line by its font's own ascent. Shifting by the difference puts the baseline
        // at `top + metrics.ascent`, whichever font is used.
        line.shaped.draw(&painter, {leftOf(line), line.top + line.metrics.ascent - line.shaped.ascent()});
    }
}

} // namespace brisko
