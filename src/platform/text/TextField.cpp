/*
 * Shows, scrolls and edits text that comes either as plain text or as parsed markup. The editor
 * holds the characters and the selection; styledText() adds formats, and layout() builds the lines
 * from that on demand and keeps them until invalidateLayout(). Changes that move no line break or
 * glyph go through invalidateLook(), which keeps the layout but drops the outlined picture.
 * Painting and scrolling both work from the layout, so a setter must invalidate before it measures
 * or reveals the caret.
 */
#include "platform/text/TextField.h"

#include "platform/display/Stage.h"
#include "platform/input/MouseEvent.h"
#include "platform/text/HtmlParser.h"
#include "platform/text/OutlinedPicture.h"
#include "platform/text/TextInteraction.h"
#include "platform/text/TextLayout.h"

#include <QPainter>

#include <algorithm>

namespace brisko {
namespace {

constexpr QChar MASK = u'*';
constexpr double CARET_WIDTH = 2;
constexpr QRgb SELECTION_COLOR = qRgba(0x3C, 0x8C, 0xE6, 0xA0);

} // namespace

TextField::TextField() : DisplayObject(Interactive::Yes) {
    addEventListener(MouseEvent::MOUSE_DOWN, this, &TextField::onPress);
}

TextField::~TextField() = default;

void TextField::setText(const QString& text) {
    const QString uniform = withUniformLineBreaks(text);
    // Equal characters are no reason to stop while markup is shown, since its formats still have
    // to go.
    if (!markup_ && uniform == this->text())
        return;
    markup_.reset();
    editor_.setText(uniform);
    scrollX_ = 0;
    invalidateLayout();
}

void TextField::setHtmlText(const QString& html) {
    // An edit drops the parsed markup but leaves the source string, so setting the same string
    // again after an edit brings the formats back.
    if (markup_ && html == html_)
        return;
    html_ = html;
    parseMarkup();
    invalidateLayout();
}

void TextField::parseMarkup() {
    markup_ = parseHtml(html_, format_);
    editor_.setText(markup_->text());
    // Links need the interaction object even in a field that cannot be edited: styledText() asks
    // it for their current look.
    if (std::ranges::any_of(markup_->spans(), [](const RichText::Span& span) { return span.format.isLink(); }))
        interaction();
}

// One mask character stands for each UTF-16 unit, so the editor's positions hold in the masked
// text too.
QString TextField::shownText() const {
    return masked_ ? QString(text().size(), MASK) : text();
}

void TextField::setDefaultTextFormat(const TextFormat& format) {
    if (std::exchange(format_, format) == format)
        return;
    // The default format is the base the markup was parsed with, so the spans have to be made
    // again.
    if (markup_)
        parseMarkup();
    invalidateLayout();
}

void TextField::setStyleSheet(const std::optional<StyleSheet>& sheet) {
    if (std::exchange(styleSheet_, sheet) != sheet)
        invalidateLayout();
}

void TextField::setWidth(double width) {
    if (!std::isfinite(width) || width == size_.width())
        return;
    size_.setWidth(std::max(0.0, width));
    // Without wrapping the width moves no line break, and layout() aligns the lines to the new
    // room by itself.
    wordWrap_ ? invalidateLayout() : invalidateLook();
}

void TextField::setHeight(double height) {
    if (std::isfinite(height))
        changeLook(size_.rheight(), std::max(0.0, height));
}

void TextField::setAutoSize(bool fit) {
    // The fitted size becomes the fixed one, so the box does not jump. It has to be measured
    // before the flag changes, as contentBounds() reads that flag.
    if (autoSize_ && !fit)
        size_ = contentBounds().size();
    changeLook(autoSize_, fit);
}

void TextField::setWordWrap(bool wrap) {
    if (std::exchange(wordWrap_, wrap) != wrap)
        invalidateLayout();
}

void TextField::setMultiline(bool multiline) {
    changeLook(editor_.rules.multiline, multiline);
}

void TextField::setCenteredVertically(bool centered) {
    changeLook(centered_, centered);
}

void TextField::setBorder(bool border) {
    changeLook(border_, border);
}

void TextField::setBackgroundColor(std::optional<Rgb> color) {
    changeLook(background_, color);
}

void TextField::setFilters(const Filters& filters) {
    // Just the first filter can be replaced by an outline. It is then left out of the list passed
    // on, or the glow would be drawn twice.
    outlined_ = filters.empty() ? nullptr : OutlinedPicture::standingFor(filters.front());
    DisplayObject::setFilters(outlined_ ? Filters(filters.begin() + 1, filters.end()) : filters);
    invalidate();
}

double TextField::textWidth() const {
    return layout().width();
}

double TextField::textHeight() const {
    return layout().height();
}

int TextField::numLines() const {
    return layout().lineCount();
}

TextLineMetrics TextField::getLineMetrics(int line) const {
    return layout().lineMetrics(std::clamp(line, 0, numLines() - 1));
}

int TextField::scrollV() const {
    // The stored line counts from 0, the result from 1. The top line needs no layout; any other is
    // capped here, because the text may have become shorter since it was stored.
    return firstLine_ == 0 ? 1 : std::min(firstLine_ + 1, maxScrollV());
}

void TextField::setScrollV(int line) {
    const int before = scrollV();
    firstLine_ = std::clamp(line, 1, maxScrollV()) - 1;
    if (scrollV() == before)
        return;
    invalidateLook();
    dispatchEvent(Event::SCROLL);
}

int TextField::maxScrollV() const {
    // The topmost line from which the last line is still in view is the furthest the text can
    // scroll.
    return layout().linesUpTo(numLines() - 1, textArea().height()).first + 1;
}

void TextField::setEditable(bool editable) {
    changeLook(editable_, editable);
    if (editable)
        interaction();
}

void TextField::setSelectable(bool selectable) {
    changeLook(selectable_, selectable);
}

void TextField::setDisplayAsPassword(bool masked) {
    if (std::exchange(masked_, masked) != masked)
        invalidateLayout();
}

void TextField::setSelection(int anchor, int caret) {
    editor_.select(anchor, caret);
    revealCaret();
}

bool TextField::hasFocus() const {
    return stage() && stage()->focus() == this;
}

void TextField::insertText(const QString& text) {
    // The composition is provisional, so it leaves the display before the final text takes its
    // place.
    setComposition({});
    if (editor_.insert(text))
        onEdited();
}

void TextField::setComposition(const QString& text) {
    if (std::exchange(composition_, text) == text)
        return;
    invalidateLayout();
    revealCaret();
}

QRectF TextField::caretRect() const {
    const QRectF caret = localCaretRect();
    return {localToGlobal(caret.topLeft()), localToGlobal(caret.bottomRight())};
}

TextInteraction& TextField::interaction() {
    if (!interaction_)
        interaction_ = make<TextInteraction>(*this);
    return *interaction_;
}

void TextField::onPress(MouseEvent& event) {
    interaction().onPress(event);
}

void TextField::onEdited() {
    // Typed text has no place in the markup's spans, so the field falls back to its default
    // format. The event comes last, when listeners can read the new text and scroll position.
    markup_.reset();
    invalidateLayout();
    revealCaret();
    dispatchEvent(Event::CHANGE);
}

template <class T>
void TextField::changeLook(T& property, const T& value) {
    if (std::exchange(property, value) != value)
        invalidateLook();
}

void TextField::invalidateLook() {
    if (outlined_)
        outlined_->discard();
    invalidate();
}

// The outlined picture shows glyphs of the old layout, so it has to go along with it.
void TextField::invalidateLayout() {
    layout_.reset();
    invalidateLook();
}

RichText TextField::styledText() const {
    // A masked field never shows its markup, whose text would give the characters away.
    if (markup_ && !masked_)
        return styleSheet_ && interaction_ ? interaction_->withLinkStyles(*markup_, *styleSheet_) : *markup_;

    // The composition is shown underlined at the caret without being part of the editor's text.
    // Positions behind it in the layout are therefore further on by its length.
    const QString shown = shownText();
    TextFormat composing = format_;
    composing.underline = true;
    RichText styled(format_, QStringView(shown).left(editor_.caret()));
    styled.append(masked_ ? QString(composition_.size(), MASK) : composition_, composing);
    styled.append(QStringView(shown).mid(editor_.caret()), format_);
    return styled;
}

const TextLayout& TextField::layout() const {
    // The room comes from the stored size and not from contentBounds(), which asks for the text's
    // width when the field fits itself and would lead straight back here.
    const double room = size_.width() - 2 * GUTTER;
    if (!layout_)
        layout_ = std::make_unique<TextLayout>(styledText(), wordWrap_ ? std::optional(room) : std::nullopt);
    // Alignment is redone on each call, so a new width shows without a new layout. A fitted field
    // without wrapping aligns its lines within the widest one.
    layout_->alignWithin(autoSize_ && !wordWrap_ ? layout_->width() : room);
    return *layout_;
}

QRectF TextField::contentBounds() const {
    if (!autoSize_)
        return {{}, size_};
    // With wrapping just the height follows the text, since the width is what decides the line
    // breaks.
    return {0, 0, wordWrap_ ? size_.width() : textWidth() + 2 * GUTTER, textHeight() + 2 * GUTTER};
}

double TextField::contentOverhang() const {
    // The first line shown may be taller than the box: a line of 30 in a box of 20 reaches 10 plus
    // the gutter beyond it. The painted area must include that part and the rim.
    const double lineBeyondBox = getLineMetrics(scrollV() - 1).height() + GUTTER - contentBounds().height();
    return std::max(0.0, lineBeyondBox) + (outlined_ ? outlined_->reach() : 0) + 1;
}

QRectF TextField::textArea() const {
    return contentBounds().adjusted(GUTTER, GUTTER, -GUTTER, -GUTTER);
}

QPointF TextField::textOrigin() const {
    const double spare = centered_ && !multiline() ? std::max(0.0, textArea().height() - textHeight()) : 0;
    // Subtracting the top of the first visible line scrolls the text. Half the spare height is
    // rounded down to a whole unit, so 5 spare units move the text by 2.
    return {GUTTER - scrollX_, GUTTER + std::floor(spare / 2) - layout().lineRect(scrollV() - 1).top()};
}

QRectF TextField::localCaretRect() const {
    const QRectF line = layout().caretRect(editor_.caret() + int(composition_.size())).translated(textOrigin());
    return line.adjusted(-CARET_WIDTH / 2, 0, CARET_WIDTH / 2, 0);
}

void TextField::revealCaret() {
    const int position = editor_.caret() + int(composition_.size());
    const double room = std::max(0.0, textArea().width());
    const double x = layout().caretRect(position).x();
    // With room for 100, a text 250 wide and the caret at 180, a scroll of 0 becomes 80, which
    // puts the caret at the right edge. The outer limit closes the gap on the right when text is
    // removed, and the next line turns a negative result into 0.
    scrollX_ = std::min(std::clamp(scrollX_, x - room, x), textWidth() - room);
    scrollX_ = wordWrap_ ? 0 : std::max(0.0, scrollX_);
    invalidateLook();
    if (interaction_)
        interaction_->restartBlink();

    // The range holds the top lines that keep the caret's line in view. If it is 5 to 7, a top
    // line of 2 becomes 5, one of 9 becomes 7, and 6 stays, so the text moves no further than
    // needed.
    const TextLayout::LineRange allowed = layout().linesUpTo(layout().lineOf(position), textArea().height());
    setScrollV(std::clamp(scrollV() - 1, allowed.first, allowed.last) + 1);
}

void TextField::paintContent(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing, false);
    paintBox(painter);
    const bool focused = hasFocus();
    if (focused && editor_.hasSelection() && (editable_ || selectable_))
        paintSelection(painter);

    if (outlined_) {
        const double overhang = contentOverhang();
        const QRectF area = contentBounds().adjusted(-overhang, -overhang, overhang, overhang);
        // Box, selection and caret stay outside the cached picture, so they get no rim.
        outlined_->paint(painter, area, [this](QPainter& into) { paintGlyphs(into); });
    } else {
        paintGlyphs(painter);
    }

    // setEditable() creates the interaction object when it turns editing on, so testing editable_
    // first keeps this pointer from being null.
    if (focused && editable_ && !editor_.hasSelection() && interaction_->caretLit())
        painter.fillRect(localCaretRect() & contentBounds(), QColor::fromRgb(format_.color));
}

void TextField::paintBox(QPainter& painter) const {
    if (background_)
        painter.fillRect(contentBounds(), QColor::fromRgb(*background_));
    if (border_) {
        painter.setPen(Qt::black);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(contentBounds());
    }
}

void TextField::paintSelection(QPainter& painter) const {
    const auto [first, last] = layout().linesFrom(scrollV() - 1, textArea().height());
    for (int line = first; line <= last; ++line) {
        const QRectF selected = layout().rangeRect(line, editor_.selectionStart(), editor_.selectionEnd());
        painter.fillRect(selected.translated(textOrigin()) & contentBounds(), QColor::fromRgba(SELECTION_COLOR));
    }
}

void TextField::paintGlyphs(QPainter& painter) const {
    painter.save();
    // Text wider than the box is cut at its left and right edges, while the overhang above and
    // below leaves a tall line whole.
    if (textWidth() > textArea().width()) {
        const double overhang = contentOverhang();
        painter.setClipRect(contentBounds().adjusted(0, -overhang, 0, overhang), Qt::IntersectClip);
    }
    painter.translate(textOrigin());
    layout().paint(painter, layout().linesFrom(scrollV() - 1, textArea().height()));
    painter.restore();
}

} // namespace brisko
