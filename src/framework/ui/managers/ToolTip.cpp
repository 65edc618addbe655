/*
 * Fits a bubble to its text. Each new content is measured unwrapped, given a width, wrapped and
 * measured again, and the bubble's size and background follow from the second measure. The parts
 * are made with the first text that isn't empty.
 */
#include "framework/ui/managers/ToolTip.h"

#include "framework/ui/core/Style.h"
#include "platform/text/TextField.h"

namespace brisko {

namespace {

constexpr double MAX_TEXT_WIDTH = 200;
constexpr double INSET = 3;
constexpr double FIELD_MARGIN = 6;

} // namespace

void ToolTip::setContent(const QString& text) {
    if (text == content_)
        return;
    content_ = text;
    if (!field_)
        createParts();

    const QString format = QStringLiteral("<font face='%1' size='%2'>%3</font>");
    field_->setWordWrap(false); // to learn its natural width
    field_->setHtmlText(text.isEmpty() ? text
                                       : format.arg(Style::fontName, QString::number(Style::baseTextFontSize), text));
    const double natural = field_->textWidth();
    // A natural width of 120 gives a field of 126; one of 250 is held at 200 and wraps.
    field_->setWidth(natural > MAX_TEXT_WIDTH ? MAX_TEXT_WIDTH : natural + FIELD_MARGIN);
    field_->setWordWrap(true);
    field_->setHeight(field_->textHeight() + FIELD_MARGIN);

    // The inset counts on both sides: text 120 wide makes a bubble of 120 + 6 + 6 = 132.
    width_ = field_->textWidth() + FIELD_MARGIN + 2 * INSET;
    height_ = field_->textHeight() + FIELD_MARGIN + 2 * INSET;
    if (background_) {
        background_->setWidth(width_);
        background_->setHeight(height_);
    }
}

void ToolTip::createParts() {
    // Added before the field so that it lies behind the text. The skin may make none, and the
    // bubble then has just its text.
    if (const auto background = Style::tooltipBG.create())
        background_ = addChild(background);

    const auto field = make<TextField>();
    field->setDefaultTextFormat({.color = 0xFFFFFF});
    field->setSelectable(true);
    field->setMultiline(true);
    field->setPosition({INSET, INSET});
    addChild(field);
    field_ = field;
}

} // namespace brisko
