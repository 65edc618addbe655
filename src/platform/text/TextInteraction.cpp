/*
 * Turns pointer and key events on a text field into caret moves, selections, edits, clipboard use,
 * focus changes and link looks. The constructor subscribes to the field, and a press adds
 * listeners on the stage until the button is released. Points are converted to the layout's
 * coordinates before the layout maps them to text positions. Caret and selection live in the
 * field's editor, which is shared by reference, so code that changes the editor directly must also
 * tell the field to repaint or lay itself out again.
 */
#include "platform/text/TextInteraction.h"

#include "platform/device/Clipboard.h"
#include "platform/display/Stage.h"
#include "platform/input/KeyboardEvent.h"
#include "platform/input/MouseEvent.h"
#include "platform/text/TextField.h"
#include "platform/text/TextLayout.h"

#include <algorithm>

namespace brisko {
namespace {

constexpr Milliseconds BLINK_TIME = 530;
constexpr Milliseconds LONG_PRESS = 600;

using Direction = TextEditor::Direction;

/// The input fields that a tap could reach, in the order of the tree.
void collectTabStops(DisplayObject& object, std::vector<TextField*>& stops) {
    // Returning here leaves out the children too, so nothing inside a hidden container becomes a
    // tab stop.
    if (!object.isDrawn())
        return;
    if (auto* field = dynamic_cast<TextField*>(&object); field && field->editable() && field->tabEnabled())
        stops.push_back(field);
    if (auto* sprite = dynamic_cast<Sprite*>(&object); sprite && sprite->mouseChildren()) {
        for (DisplayObject* child : sprite->children())
            collectTabStops(*child, stops);
    }
}

} // namespace

TextInteraction::TextInteraction(TextField& field) : field_(field), editor_(field.editor_) {
    field.addEventListener(MouseEvent::CLICK, this, &TextInteraction::onClick);
    field.addEventListener(MouseEvent::MOUSE_MOVE, this, &TextInteraction::onHover);
    // The pressed flag is kept, because the button may still be down when the pointer leaves.
    field.addEventListener(MouseEvent::ROLL_OUT, this, [this] { setLinkState({}, pressed_); });
    field.addEventListener(KeyboardEvent::KEY_DOWN, this, &TextInteraction::onKeyDown);
    field.addEventListener(FocusEvent::FOCUS_IN, this, &TextInteraction::restartBlink);
    field.addEventListener(FocusEvent::FOCUS_OUT, this, &TextInteraction::onFocusOut);
}

void TextInteraction::onPress(const MouseEvent& event) {
    pressTime_ = Clock::now();
    setLinkState(linkUnder(event), true);
    // Listens on the stage, since the button may be released outside the field.
    Stage::getInstance().addEventListener(MouseEvent::MOUSE_UP, this, &TextInteraction::onRelease);
    if (!field_.editable())
        return;
    Stage::getInstance().addEventListener(MouseEvent::MOUSE_MOVE, this, &TextInteraction::onDrag);
    field_.setComposition({});
    const int position = field_.layout().positionAt(inLayout(event));
    // Anchor and caret coincide, so nothing is selected yet; onDrag() keeps this anchor and moves
    // only the caret.
    field_.setSelection(position, position);
}

void TextInteraction::onDrag(const MouseEvent& event) {
    const Ref<TextField> alive = &field_; // Scrolling runs listeners.
    if (event.buttonDown)
        field_.setSelection(editor_.anchor(), field_.layout().positionAt(inLayout(event)));
}

void TextInteraction::onRelease() {
    // Drops the drag and release listeners together. It removes whatever this object has on the
    // stage, so a listener that must outlast a press cannot be added there.
    Stage::getInstance().removeEventListeners(this);
    setLinkState(hoveredLink_, false);
}

// A link wins over a long press, and a long press counts only without a selection, so text just
// selected by dragging stays as it is. A click 600 ms after the press selects everything; one
// after 599 ms does not.
void TextInteraction::onClick(const MouseEvent& event) {
    if (const QString link = linkUnder(event); !link.isEmpty()) {
        field_.dispatchEvent(DataEvent(TextField::LINK, link, Event::Bubbles::Yes));
    } else if (field_.selectable() && !editor_.hasSelection() && Clock::now() - pressTime_ >= LONG_PRESS) {
        Stage::getInstance().setFocus(&field_);
        selectAll();
    } else if (!field_.editable() && field_.hasFocus()) {
        Stage::getInstance().setFocus(nullptr);
    }
}

void TextInteraction::onHover(const MouseEvent& event) {
    setLinkState(linkUnder(event), pressed_);
}

void TextInteraction::onFocusOut() {
    nextBlink_.cancel();
    // Collapses the selection onto the caret, which keeps its position for the next focus.
    editor_.select(editor_.caret(), editor_.caret());
    field_.composition_.clear();
    field_.scrollX_ = 0;
    field_.invalidateLayout();
}

void TextInteraction::onKeyDown(KeyboardEvent& event) {
    const bool shift = event.modifiers & Qt::ShiftModifier;
    if (event.key == Qt::Key_Tab || event.key == Qt::Key_Backtab) {
        // The key is consumed even if the focus has nowhere to go.
        focusNeighbour(shift || event.key == Qt::Key_Backtab ? -1 : 1);
        event.preventDefault();
        return;
    }
    // Control together with Alt is how some keyboards type a third character.
    const bool control = (event.modifiers & (Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier;
    // The order matters: a Control key that is no shortcut falls through, so Control+Left moves
    // the caret as Left does. Fields that are not editable get only the shortcuts.
    if ((control && runShortcut(event.key)) || (field_.editable() && (moveCaret(event.key, shift) || edit(event.key))))
        event.preventDefault();
}

bool TextInteraction::runShortcut(Qt::Key key) {
    switch (key) {
    case Qt::Key_A: selectAll(); return true;
    case Qt::Key_C: copy(); return true;
    case Qt::Key_V:
        if (field_.editable())
            field_.insertText(Clipboard::text());
        return true;
    case Qt::Key_X:
        copy();
        // Without a selection, erase() would act like Backspace and delete text that was never
        // copied.
        if (field_.editable() && editor_.hasSelection())
            erase(Direction::Back);
        return true;
    default: return false;
    }
}

bool TextInteraction::moveCaret(Qt::Key key, bool extendSelection) {
    std::optional<int> caret = caretAfter(key);
    if (!caret)
        return false;
    // Left and Right first collapse a selection to its edge. With 3 to 7 selected and the caret at
    // 7, Left goes to 3, not 6.
    if (!extendSelection && editor_.hasSelection() && (key == Qt::Key_Left || key == Qt::Key_Right))
        caret = key == Qt::Key_Left ? editor_.selectionStart() : editor_.selectionEnd();
    field_.setSelection(extendSelection ? editor_.anchor() : *caret, *caret);
    return true;
}

std::optional<int> TextInteraction::caretAfter(Qt::Key key) const {
    const TextLayout& layout = field_.layout();
    const int line = layout.lineOf(editor_.caret());
    // Aims at the middle of the wanted line, so that the layout finds that line and not a
    // neighbour. The clamp keeps Up on the first line and Down on the last one within the text.
    const auto positionIn = [&](int wanted, double x) {
        return layout.positionAt({x, layout.lineRect(std::clamp(wanted, 0, layout.lineCount() - 1)).center().y()});
    };
    switch (key) {
    case Qt::Key_Left: return editor_.neighbour(Direction::Back);
    case Qt::Key_Right: return editor_.neighbour(Direction::Forward);
    case Qt::Key_Up: return positionIn(line - 1, layout.caretRect(editor_.caret()).x());
    case Qt::Key_Down: return positionIn(line + 1, layout.caretRect(editor_.caret()).x());
    case Qt::Key_Home: return positionIn(line, layout.lineRect(line).left());
    case Qt::Key_End: return positionIn(line, layout.lineRect(line).right());
    default: return std::nullopt;
    }
}

bool TextInteraction::edit(Qt::Key key) {
    switch (key) {
    case Qt::Key_Backspace: erase(Direction::Back); return true;
    case Qt::Key_Delete: erase(Direction::Forward); return true;
    case Qt::Key_Return: field_.insertText(QStringLiteral("\n")); return true;
    default: return false;
    }
}

void TextInteraction::erase(Direction direction) {
    // The field hears of an edit only if the editor reports that it erased something.
    if (editor_.erase(direction))
        field_.onEdited();
}

void TextInteraction::copy() {
    if (editor_.hasSelection() && !field_.displayAsPassword())
        Clipboard::setText(editor_.selectedText());
}

void TextInteraction::selectAll() {
    editor_.select(0, int(editor_.text().size()));
    // The selection was set in the editor, past the field's setSelection(), so the repaint is
    // requested here.
    field_.invalidate();
}

void TextInteraction::focusNeighbour(int step) {
    std::vector<TextField*> stops;
    collectTabStops(Stage::getInstance(), stops);
    const auto here = std::ranges::find(stops, &field_);
    // A field that is not itself a tab stop, such as one that is not editable, leaves the focus
    // alone.
    if (here == stops.end())
        return;
    // Adding the size keeps the index from going negative: with three stops, stepping back from
    // the first gives (0 + 3 - 1) % 3 = 2, the last. A sole stop leads to itself. The Ref holds
    // the field while focus listeners run.
    const Ref<TextField> next = stops[(here - stops.begin() + std::ssize(stops) + step) % std::ssize(stops)];
    Stage::getInstance().setFocus(next);
    next->interaction().selectAll();
}

void TextInteraction::restartBlink() {
    nextBlink_.cancel();
    // blink() flips this at once, so the caret starts lit. Cancelling the pending call first keeps
    // a single chain of blinks running.
    caretLit_ = false;
    blink();
}

void TextInteraction::blink() {
    caretLit_ = !caretLit_;
    field_.invalidate();
    // The chain ends by itself once the field loses focus or stops being editable; restartBlink()
    // starts it again.
    if (field_.editable() && field_.hasFocus())
        nextBlink_ = Scheduler::callLater(BLINK_TIME, {this, &TextInteraction::blink});
}

void TextInteraction::setLinkState(const QString& hovered, bool pressed) {
    // Compared before the members are overwritten. A press changes the look only over a link, and
    // the layout is rebuilt only if a style sheet exists to give links their styles.
    const bool looksDifferent = hovered != hoveredLink_ || (pressed != pressed_ && !hovered.isEmpty());
    hoveredLink_ = hovered;
    pressed_ = pressed;
    if (looksDifferent && field_.styleSheet_)
        field_.invalidateLayout();
}

// Changes formats but not characters, so positions in the result match those in `text`. Links are
// told apart by address alone: two stretches with the same address light up together.
RichText TextInteraction::withLinkStyles(const RichText& text, const StyleSheet& sheet) const {
    RichText styled(text.formatAt(0));
    for (auto [start, end, format] : text.spans()) {
        if (format.isLink()) {
            const StyleSheet::Rule& rule = format.url != hoveredLink_ ? sheet.link
                                           : pressed_                 ? sheet.active
                                                                      : sheet.hover;
            format.color = rule.color;
            // A rule can add an underline but not take away the one the markup gave.
            format.underline |= rule.underline;
        }
        styled.append(QStringView(text.text()).mid(start, end - start), format);
    }
    return styled;
}

QPointF TextInteraction::inLayout(const MouseEvent& event) const {
    return field_.globalToLocal(event.stagePosition) - field_.textOrigin();
}

QString TextInteraction::linkUnder(const MouseEvent& event) const {
    // Only markup carries links, so plain text needs no hit test.
    const std::optional<int> character = field_.markup_ ? field_.layout().characterAt(inLayout(event)) : std::nullopt;
    return character ? field_.markup_->formatAt(*character).url : QString();
}

} // namespace brisko
