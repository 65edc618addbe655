/*
 * Switches a text area between a grey suggestion and a real draft; the mouse listener is attached
 * only while a suggestion stands, so a press cannot erase a draft.
 */
#include "components/text/DraftArea.h"

#include "components/Theme.h"
#include "platform/text/TextField.h"

namespace brisko {
namespace {

constexpr Rgb SUGGESTION_COLOR = 0x999999;

} // namespace

void DraftArea::init() {
    TextArea::init();
    Theme::apply(Theme::body.sized(28).colored(Theme::white), *this);
    tf()->setCenteredVertically(false);
}

void DraftArea::suggest(const QString& text) {
    setColor(SUGGESTION_COLOR);
    setText(text);
    addEventListener(MouseEvent::MOUSE_DOWN, this, &DraftArea::erase);
}

void DraftArea::setDraft(const QString& text) {
    removeEventListener(MouseEvent::MOUSE_DOWN, this, &DraftArea::erase);
    setColor(Theme::white);
    setText(text);
}

void DraftArea::erase() {
    setDraft({});
    validateNow(); // A key pressed in this frame must not land in the suggestion.
    // Sent last, so listeners find the area already empty. A direct setDraft sends nothing.
    dispatchEvent(ERASED);
}

} // namespace brisko
