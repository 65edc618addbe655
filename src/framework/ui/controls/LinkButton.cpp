#include "framework/ui/controls/LinkButton.h"

#include "framework/utils/Markup.h"
#include "platform/text/TextField.h"

namespace brisko {

void LinkButton::setText(const QString& text) {
    plainText_ = text;
    Label::setText(html_ ? fillPlaceholders("<a href='event:myEvent'>{0}</a>", {text}) : text);
}

void LinkButton::setEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = html_ = enabled;
    invalidateFont();
    setText(plainText_);
}

void LinkButton::setHoverColor(quint32 color) {
    styleSheet_.hover.color = color;
    invalidateProperties();
}

void LinkButton::setActiveColor(quint32 color) {
    styleSheet_.active.color = color;
    invalidateProperties();
}

void LinkButton::createChildren() {
    Label::createChildren();
    setText(text_);
}

void LinkButton::commitProperties() {
    // A style kind may have switched the markup off, which would show the link's tags.
    html_ = enabled_;
    setText(plainText_);
    styleSheet_.link.color = color();
    tf()->setStyleSheet(html_ ? std::optional(styleSheet_) : std::nullopt);
    Label::commitProperties();
}

} // namespace brisko
