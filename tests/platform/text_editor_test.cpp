/*
 * Checks the editing rules apart from any display: which characters are accepted, how much text
 * fits, and what becomes of the selection when input is refused.
 */
#include "platform/text/TextEditor.h"

#include <gtest/gtest.h>

namespace brisko {
namespace {

TEST(TextEditor, DropsTheCharactersThatARestrictionForbids) {
    // An empty pattern accepts everything here but the tab and the line break, which no case
    // keeps. A leading caret starts from all characters and takes some away, a later one takes
    // away from what precedes it, a hyphen at the end stands for itself, and a backslash makes the
    // next mark literal.
    const std::pair<const char*, const char*> cases[] = {
        {"", "aqZ5 -^舰"}, {"a-z", "aq"},  {"A-Za-z0-9", "aqZ5"}, {"^ ", "aqZ5-^舰"},
        {"a-z^q", "a"},    {"0-9-", "5-"}, {"\\^\\-", "-^"},      {"一-龥", "舰"},
    };
    for (const auto& [pattern, kept] : cases) {
        TextEditor editor;
        editor.rules.accepted = CharacterSet(pattern);
        editor.insert("aqZ5 -^舰\t\n");
        EXPECT_EQ(editor.text().toStdString(), kept) << pattern;
    }
}

TEST(TextEditor, TheLengthLimitCountsTheReplacedSelectionAndSplitsNoCharacter) {
    TextEditor editor;
    editor.rules.maxChars = 5;
    editor.setText("abcde");
    EXPECT_FALSE(editor.insert("x"));

    editor.select(4, 1);
    // Replacing "bcd" leaves two units and room for three. Each emoji takes two, so the second
    // would fit only by half and is dropped whole. Erasing backwards then removes both units of
    // the first.
    EXPECT_TRUE(editor.insert("😀😀"));
    EXPECT_EQ(editor.text(), "a😀e");

    EXPECT_TRUE(editor.erase(TextEditor::Direction::Back));
    EXPECT_EQ(editor.text(), "ae");
}

TEST(TextEditor, RefusedInputLeavesTheSelectionAlone) {
    TextEditor editor;
    editor.rules.accepted = CharacterSet("0-9");
    editor.setText("123");
    // The end is cut back to the text's length of 3. A refused insert must not delete the
    // selection first.
    editor.select(0, 99);
    EXPECT_FALSE(editor.insert("x"));
    EXPECT_EQ(editor.selectedText(), "123");
}

} // namespace
} // namespace brisko
