#pragma once

#include "components/popUps/CloseButton.h"
#include "framework/ui/containers/Group.h"

namespace brisko {

/// What a pop-up stands in: a mask over the screen, and a window with a title and a close button,
/// centred between the notice strip and the bottom bar. It belongs at the screen's origin. `add`
/// puts children into the window, in its coordinates; they begin at `CONTENT_TOP`.
class PopUpFrame : public Group {
public:
    static constexpr double CONTENT_TOP = 72;
    /// What the window's trim takes on the other three sides.
    static constexpr double PADDING = 28;

    PopUpFrame(const QString& caption, QSizeF size, const Button::ClickHandler& onClose)
        : caption_(caption), size_(size), onClose_(onClose) {}

    /// Hide it where the host screen has a mask of its own.
    Component* mask = nullptr;
    Group* window = nullptr;
    Label* title = nullptr;
    /// Hidden when the frame was given no handler for it.
    CloseButton* closeButton = nullptr;

private:
    void createChildren() override;
    void addContent(DisplayObject* child) override;

    QString caption_;
    QSizeF size_;
    Button::ClickHandler onClose_;
};

} // namespace brisko
