/*
 * Sends key events to the focused object, or to the stage when nothing has the focus, and hands
 * text to the focused object if it accepts any. Each step looks the focus up afresh, so a KEY_DOWN
 * listener that moves the focus also redirects the text that press() types after it.
 */
#include "platform/input/Keyboard.h"

#include "platform/core/Diagnostics.h"
#include "platform/display/Stage.h"
#include "platform/input/KeyboardEvent.h"
#include "platform/input/TextInputClient.h"

namespace brisko {
namespace {

/// Returns false when the default was prevented.
bool send(KeyboardEvent event) {
    Stage& stage = Stage::getInstance();
    DisplayObject* target = stage.focus() ? stage.focus() : &stage;
    runGuarded([&] { target->dispatchEvent(event); });
    return !event.isDefaultPrevented();
}

bool tellClient(void (TextInputClient::*method)(const QString&), const QString& text) {
    // Holds the focused object until the call returns, as the client's own code may drop the last
    // other reference to it.
    const Ref<DisplayObject> alive = Stage::getInstance().focus();
    TextInputClient* client = Keyboard::client();
    if (client)
        runGuarded([&] { (client->*method)(text); });
    return client;
}

} // namespace

void Keyboard::press(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    if (send({KeyboardEvent::KEY_DOWN, key, modifiers}) && !text.isEmpty())
        type(text);
}

void Keyboard::release(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    send({KeyboardEvent::KEY_UP, key, modifiers});
}

bool Keyboard::type(const QString& text) {
    return tellClient(&TextInputClient::insertText, text);
}

void Keyboard::compose(const QString& text) {
    tellClient(&TextInputClient::setComposition, text);
}

TextInputClient* Keyboard::client() {
    auto* client = dynamic_cast<TextInputClient*>(Stage::getInstance().focus());
    return client && client->acceptsText() ? client : nullptr;
}

} // namespace brisko
