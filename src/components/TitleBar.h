#pragma once

#include "framework/ui/containers/Group.h"
#include "framework/ui/controls/Button.h"

namespace brisko {

/// The band that names a screen. What is added to it, such as a small button, lies on the band.
class TitleBar : public Group {
public:
    TitleBar(const QString& caption, const Button::ClickHandler& onBack) : caption_(caption), onBack_(onBack) {}

    Label* title = nullptr;
    /// Hidden when the bar was given no handler for it.
    Button* back = nullptr;

private:
    void createChildren() override;

    QString caption_;
    Button::ClickHandler onBack_;
};

} // namespace brisko
