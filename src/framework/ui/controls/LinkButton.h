#pragma once

#include "framework/ui/controls/Label.h"
#include "platform/text/StyleSheet.h"

namespace brisko {

/// A label that looks like a link. It is clicked as a whole: listen for the click on the component.
class LinkButton : public Label {
public:
    using Label::Label;

    /// Without the link's markup.
    QString text() const override { return plainText_; }
    void setText(const QString& text) override;
    void setHtml(bool) override {}
    /// Changes only the look: a disabled link is plain text that still takes clicks.
    void setEnabled(bool enabled) override;

    quint32 hoverColor() const { return styleSheet_.hover.color; }
    void setHoverColor(quint32 color);
    quint32 activeColor() const { return styleSheet_.active.color; }
    void setActiveColor(quint32 color);

protected:
    void createChildren() override;
    void commitProperties() override;

private:
    QString plainText_;
    StyleSheet styleSheet_{.link = {}, .hover = {0x0000FF, true}, .active = {0xFF0000, true}};
};

} // namespace brisko
