#pragma once

#include "platform/text/CharacterSet.h"

namespace brisko {

/// The text of a field, its selection, and the rules for what the player may do to them. Positions
/// count UTF-16 units, and the editor never splits a character.
class TextEditor {
public:
    enum class Direction { Back, Forward };

    /// These bind the player only; the program may set any text.
    struct Rules {
        CharacterSet accepted = CharacterSet();
        int maxChars = 0; ///< 0 is no limit.
        bool multiline = false;
    };

    Rules rules;

    const QString& text() const { return text_; }
    /// Keeps the selection as far as the new text has room for it.
    void setText(const QString& text);

    int anchor() const { return anchor_; }
    int caret() const { return caret_; }
    int selectionStart() const { return qMin(anchor_, caret_); }
    int selectionEnd() const { return qMax(anchor_, caret_); }
    bool hasSelection() const { return anchor_ != caret_; }
    QString selectedText() const;
    void select(int anchor, int caret);
    /// The position one character away from the caret.
    int neighbour(Direction direction) const;

    /// Puts as much of `typed` as the rules allow in place of the selection. True if any was.
    bool insert(const QString& typed);
    /// Erases the selection, or else the character beside the caret. True if there was one.
    bool erase(Direction direction);

private:
    bool accepts(char32_t character) const;
    void replaceSelection(const QString& text);

    QString text_;
    int anchor_ = 0;
    int caret_ = 0;
};

} // namespace brisko
