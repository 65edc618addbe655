/*
 * Turns a label into an editable field. Changes to editing and selecting are gathered by
 * changeAccess and reach the field together in the next property pass. The typing limits and the
 * password mask go straight to the field, which holds them. On an edit the text flows back from
 * the field into the label's stored text before listeners hear of it.
 */
#include "framework/ui/controls/TextInput.h"

#include "platform/text/TextField.h"

namespace brisko {
namespace {

constexpr double DEFAULT_WIDTH = 100;
constexpr double DEFAULT_HEIGHT = 20;

} // namespace

void TextInput::setEditable(bool editable) {
    changeAccess(editable_, editable);
}

void TextInput::setSelectable(bool selectable) {
    changeAccess(selectable_, selectable);
}

// Takes the member by reference, so both setters share one test. Setting the same value again asks
// for no pass.
void TextInput::changeAccess(bool& property, bool value) {
    if (std::exchange(property, value) == value)
        return;
    accessChanged_ = true;
    invalidateProperties();
}

QString TextInput::restrict() const {
    return tf()->restrict();
}

void TextInput::setRestrict(const QString& pattern) {
    tf()->setRestrict(pattern);
}

int TextInput::maxChars() const {
    return tf()->maxChars();
}

void TextInput::setMaxChars(int count) {
    tf()->setMaxChars(count);
}

bool TextInput::displayAsPassword() const {
    return tf()->displayAsPassword();
}

void TextInput::setDisplayAsPassword(bool masked) {
    tf()->setDisplayAsPassword(masked);
    // Masking changes what is drawn though the text stays the same, so the display pass runs
    // again.
    invalidateDisPlayList();
}

void TextInput::setAutoWordWrap(bool wrap) {
    tf()->setMultiline(wrap);
    tf()->setWordWrap(wrap);
}

void TextInput::init() {
    Label::init();
    setActualSize(DEFAULT_WIDTH, DEFAULT_HEIGHT);
    // Follows Label::init, so that this setting is the one that stays and typed markup remains
    // plain text.
    setHtml(false);
}

void TextInput::createChildren() {
    Label::createChildren();
    tf()->setEditable(true);
    tf()->setCenteredVertically(true);
    tf()->addEventListener(Event::CHANGE, this, &TextInput::onEdited);
}

void TextInput::commitProperties() {
    Label::commitProperties();
    // The flag starts as true, so the first pass applies the defaults. Clearing it here lets later
    // passes that have another cause skip the field.
    if (!std::exchange(accessChanged_, false))
        return;
    tf()->setEditable(editable_);
    // Editable text can be selected whatever selectable_ says. With both off, the field also stops
    // taking the pointer.
    tf()->setSelectable(editable_ || selectable_);
    tf()->setMouseEnabled(editable_ || selectable_);
    invalidateDisPlayList(); // Only a display field is cut with "...".
}

void TextInput::onEdited() {
    // Copied before the event, so a listener that reads the label's text gets the edited one.
    text_ = tf()->text();
    dispatchEvent(Event::CHANGE);
}

} // namespace brisko
