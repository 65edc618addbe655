/*
 * Holds plain text with an anchor and a caret, and applies the player's edits to them. Insertion
 * filters its input by the rules, erasure first widens an empty selection by one character, and
 * both end in replaceSelection(), which leaves the caret behind the new text.
 */
#include "platform/text/TextEditor.h"

#include "platform/text/RichText.h"

#include <QList>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace brisko {

void TextEditor::setText(const QString& text) {
    text_ = text;
    select(anchor_, caret_);
}

QString TextEditor::selectedText() const {
    return text_.mid(selectionStart(), selectionEnd() - selectionStart());
}

void TextEditor::select(int anchor, int caret) {
    const auto snapped = [&](int position) {
        position = std::clamp(position, 0, int(text_.size()));
        // A position between the two halves of a surrogate pair moves back in front of the pair.
        const bool splitsPair = position > 0 && position < text_.size() && text_.at(position).isLowSurrogate();
        return splitsPair ? position - 1 : position;
    };
    anchor_ = snapped(anchor);
    caret_ = snapped(caret);
}

int TextEditor::neighbour(Direction direction) const {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text_);
    finder.setPosition(caret_);
    const qsizetype next = direction == Direction::Back ? finder.toPreviousBoundary() : finder.toNextBoundary();
    // The finder returns -1 when there is no further boundary; the caret's own position then tells
    // erase() that there is nothing to remove.
    return next < 0 ? caret_ : int(next);
}

bool TextEditor::insert(const QString& typed) {
    const qsizetype kept = text_.size() - (selectionEnd() - selectionStart());
    QString accepted;
    for (const char32_t character : withUniformLineBreaks(typed).toUcs4()) {
        if (!accepts(character))
            continue;
        const QString units = QString::fromUcs4(&character, 1);
        // The selection is about to go, so it does not count. With a limit of 5, "cd" selected in
        // "abcd" and "xyzw" typed, 2 units are kept, "xyz" fits and the result is "abxyz". A
        // surrogate pair counts as two units and is taken whole or not at all.
        if (rules.maxChars > 0 && kept + accepted.size() + units.size() > rules.maxChars)
            break;
        accepted += units;
    }
    if (accepted.isEmpty())
        return false;
    replaceSelection(accepted);
    return true;
}

bool TextEditor::erase(Direction direction) {
    if (!hasSelection())
        anchor_ = neighbour(direction);
    if (!hasSelection())
        return false;
    replaceSelection({});
    return true;
}

bool TextEditor::accepts(char32_t character) const {
    // The line break is itself a control character, so it has to be decided before those are
    // refused.
    if (character == U'\n')
        return rules.multiline;
    return QChar::category(character) != QChar::Other_Control && rules.accepted.contains(character);
}

void TextEditor::replaceSelection(const QString& text) {
    const int start = selectionStart();
    text_.replace(start, selectionEnd() - start, text);
    anchor_ = caret_ = start + int(text.size());
}

} // namespace brisko
