#pragma once

#include <QString>

namespace brisko {

class TextInputClient;

/// Where the window, the driver and tests put key input. Each call is an event of its own.
class Keyboard {
public:
    /// Raises KEY_DOWN and then, unless a listener prevented the default, types `text`.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {});
    static void release(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// Returns false when nothing takes text.
    static bool type(const QString& text);
    static void compose(const QString& text);

    /// The focused object, when it takes text.
    static TextInputClient* client();
};

} // namespace brisko
