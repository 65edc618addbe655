#pragma once

#include "platform/input/SoftKeyboard.h"
#include "platform/text/TextField.h"

namespace brisko {

/// The device's own one-line editor. It belongs to no screen: it floats over all that is on the stage, in a rectangle
/// of stage coordinates. On a desktop the text engine draws it.
class NativeTextField : public TextField {
public:
    /// The keyboard comes and goes with the focus. The field raises the stage's keyboard events on itself.
    static constexpr EventType<> SOFT_KEYBOARD_ACTIVATING = SoftKeyboard::ACTIVATING;
    static constexpr EventType<> SOFT_KEYBOARD_ACTIVATE = SoftKeyboard::ACTIVATE;
    static constexpr EventType<> SOFT_KEYBOARD_DEACTIVATE = SoftKeyboard::DEACTIVATE;

    /// Wishes for an on-screen keyboard. A physical one has no use for them.
    struct KeyboardHints {
        QString autoCapitalize;
        bool autoCorrect = false;
        QString locale;
        QString returnKeyLabel;
        QString softKeyboardType;
    };

    KeyboardHints keyboardHints;

    NativeTextField();

    /// Shows the field over the stage, or with null takes it away. It keeps its text and settings.
    void setStage(Stage* stage);
    QRectF viewPort() const { return contentBounds().translated(position()); }
    void setViewPort(const QRectF& rect);
    void assignFocus();

private:
    void onFocusIn();
};

} // namespace brisko
