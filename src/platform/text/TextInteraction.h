#pragma once

#include "platform/text/TextEditor.h"
#include "platform/time/Scheduler.h"

#include <QPointF>

#include <optional>

namespace brisko {

class KeyboardEvent;
class MouseEvent;
class RichText;
class TextField;
struct StyleSheet;

/// What the pointer and the keys do to the text field that owns it: caret, selection, clipboard, tab order and links.
class TextInteraction : public Object {
public:
    explicit TextInteraction(TextField& field);

    void onPress(const MouseEvent& event);

    bool caretLit() const { return caretLit_; }
    void restartBlink();
    /// The text with each link in the style for what the pointer is doing to it.
    RichText withLinkStyles(const RichText& text, const StyleSheet& sheet) const;

private:
    void onDrag(const MouseEvent& event);
    void onRelease();
    void onClick(const MouseEvent& event);
    void onHover(const MouseEvent& event);
    void onFocusOut();
    void onKeyDown(KeyboardEvent& event);

    bool runShortcut(Qt::Key key);
    bool moveCaret(Qt::Key key, bool extendSelection);
    bool edit(Qt::Key key);
    std::optional<int> caretAfter(Qt::Key key) const;
    void erase(TextEditor::Direction direction);
    void copy();
    void selectAll();
    void focusNeighbour(int step);
    void blink();
    void setLinkState(const QString& hovered, bool pressed);

    QPointF inLayout(const MouseEvent& event) const;
    QString linkUnder(const MouseEvent& event) const;

    TextField& field_;
    TextEditor& editor_;
    DelayedCall nextBlink_;
    Milliseconds pressTime_ = 0;
    QString hoveredLink_;
    bool pressed_ = false;
    bool caretLit_ = true;
};

} // namespace brisko
