#include "framework/ui/controls/Label.h"

#include "framework/ui/core/Style.h"
#include "framework/utils/Markup.h"
#include "platform/text/TextField.h"

#include <algorithm>

namespace brisko {
namespace {

constexpr double EXTRA_WIDTH = 12;
constexpr double MIN_HEIGHT = 15;
constexpr double GUTTERS = 2 * TextField::GUTTER;

/// About the first `length` units of the text, without splitting a character, and "...".
QString shortened(const QString& text, int length) {
    return text.left(text.at(length - 1).isHighSurrogate() ? length + 1 : length) + QLatin1String("...");
}

} // namespace

QString paragraphMarkup(const QString& markup, const TextFormat& format) {
    static constexpr const char* ALIGN_NAMES[] = {"left", "center", "right"};
    return fillPlaceholders(
        QStringLiteral("<p align='{2}'><font color='#{0}' size='{4}' face='{3}'>{1}</font></p>"),
        {QString::number(format.color, 16), markup, ALIGN_NAMES[int(format.align)], Style::fontName, format.size});
}

Label::Label(const QString& text) : text_(text), format_{.size = Style::fontSize, .color = Style::LABEL_TEXT} {}

void Label::setText(const QString& text) {
    if (text == text_)
        return;
    text_ = text;
    textChanged_ = true;
    invalidateProperties();
    dispatchEvent(Event::CHANGE);
}

void Label::setHtml(bool html) {
    html_ = html;
    textChanged_ = true;
    invalidateProperties();
}

void Label::setStylekind(int kind) {
    const std::optional<Style::Look> look = Style::lookOf(kind);
    if (!look)
        return;
    format_.size = look->size;
    format_.color = look->color;
    if (look->plainBold) {
        html_ = false;
        format_.bold = true;
    }
    if (look->outlined) {
        stroke_ = Style::stroke;
        setGlowFilter(Style::fontFilter);
    }
    invalidateFont();
}

void Label::setGlowFilter(const Filters& filters) {
    tf_->setFilters(filters);
}

bool Label::wordWrap() const {
    return tf_->wordWrap();
}

void Label::setWordWrap(bool wrap) {
    tf_->setWordWrap(wrap);
}

void Label::setBorder(bool border) {
    tf_->setBorder(border);
}

void Label::setSelable(bool selectable) {
    tf_->setSelectable(selectable);
}

void Label::setBackgroundColor(quint32 color) {
    tf_->setBackgroundColor(color);
    invalidateProperties();
}

void Label::clearBackgroundColor() {
    tf_->setBackgroundColor(std::nullopt);
    invalidateProperties();
}

void Label::invalidateFont() {
    fontChanged_ = true;
    invalidateProperties();
}

void Label::createChildren() {
    tf_ = make<TextField>();
    tf_->setText(text_);
    addChild(tf_);
}

void Label::commitProperties() {
    Component::commitProperties();
    // A new font alone leaves the size as it is, but a line that was cut must be cut again.
    if (textChanged_ || (fontChanged_ && cut_))
        invalidateDisPlayList();
    if (textChanged_ || fontChanged_)
        render();
    textChanged_ = fontChanged_ = false;
}

void Label::measure() {
    setMeasuredWidth(tf_->textWidth() + EXTRA_WIDTH);
    setMeasuredHeight(std::max(tf_->textHeight() + GUTTERS, MIN_HEIGHT));
}

void Label::updateDisplayList() {
    // What is measured is the whole text, wrapped at the width that it will have.
    if (cut_)
        render();
    if (isSet(explicitWidth()))
        tf_->setWidth(explicitWidth());
    Component::updateDisplayList();
    tf_->setWidth(width());
    tf_->setHeight(height());

    if (tf_->editable() || tf_->multiline())
        return;
    // A tooltip would give a password away.
    const bool tooWide = !tf_->displayAsPassword() && tf_->textWidth() > width();
    if (tooWide && !html_)
        cutToFit();
    setToolTip(tooWide ? Tip(html_ ? text_ : escapeMarkup(text_)) : Tip());
}

void Label::render() {
    cut_ = false;
    TextFormat format = html_ ? TextFormat() : format_;
    format.leading = tf_->multiline() ? format_.leading : 0;
    if (format.font.isEmpty())
        format.font = Style::fontName;
    tf_->setDefaultTextFormat(format);
    if (html_)
        tf_->setHtmlText(paragraphMarkup(text_, format_));
    else
        tf_->setText(text_);
}

/// Shows the longest start of the text that fits, and never less than one character.
void Label::cutToFit() {
    if (text_.size() <= 1)
        return;
    int fitting = 1;
    for (int tooLong = int(text_.size()); tooLong - fitting > 1;) {
        const int length = (fitting + tooLong) / 2;
        tf_->setText(shortened(text_, length));
        (tf_->textWidth() <= width() - GUTTERS ? fitting : tooLong) = length;
    }
    tf_->setText(shortened(text_, fitting));
    cut_ = true;
}

} // namespace brisko
