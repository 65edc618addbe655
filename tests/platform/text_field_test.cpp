/*
 * Tests the text field as a user meets it: layout, painting, links, editing, passwords, focus and
 * its destruction during an edit. Fields are put on the stage and driven with simulated taps and
 * keys. Their state is then read from the field itself or from the colours in a picture of the
 * screen. Many expected numbers rest on glyphs 24 px wide and a margin of 2 px on each side.
 */
#include "platform/text/TextField.h"

#include "platform/device/Clipboard.h"
#include "platform/display/Screen.h"
#include "platform/input/Keyboard.h"
#include "tests/support/OnStage.h"

#include <gtest/gtest.h>

namespace brisko {
namespace {

using gestures::key;
using test::EventCount;
using test::onStage;

constexpr Rgb WHITE = 0xFFFFFF;
constexpr Rgb RED = 0xFF0000;
constexpr Rgb GREEN = 0x00FF00;
constexpr Rgb BLUE = 0x0000FF;
constexpr Qt::KeyboardModifier CONTROL = Qt::ControlModifier;

/// Its Chinese characters are 24 px wide.
TextField* addField(const QString& text, double y = 0) {
    TextField* field = onStage<TextField>();
    field->setDefaultTextFormat({.size = 24, .color = WHITE});
    field->setText(text);
    field->setY(y);
    field->setWidth(200);
    field->setHeight(40);
    return field;
}

// The tap near the right edge gives the field focus and, with short text, puts the caret behind
// the last character. Each new input therefore takes the focus from the one before.
TextField* addInput(const QString& text = {}, double y = 0) {
    TextField* field = addField(text, y);
    field->setEditable(true);
    gestures::tap({190, y + 20});
    return field;
}

/// The extent of the stage's pixels of exactly this colour.
QRect extentOf(Rgb color) {
    const QImage shot = Screen::photograph();
    QRect extent;
    // Only this corner is searched, so what a test wants to find must be painted inside it. The
    // mask drops the alpha byte before comparing.
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 320; ++x) {
            if ((shot.pixel(x, y) & WHITE) == color)
                extent |= QRect(x, y, 1, 1);
        }
    }
    return extent;
}

TEST(TextField, MeasuresWrapsAndScrollsAtOnce) {
    TextField* field = addField("一二三四五六七八九十");
    EXPECT_EQ(field->textWidth(), 240);
    EXPECT_EQ(field->textHeight(), 28);

    field->setWordWrap(true);
    field->setWidth(100);
    // A width of 100 leaves 96 inside the margins, or four characters a line: 4 + 4 + 2 makes
    // three lines. The height of 40 shows one line of 28, so the last scroll position is 3, and 99
    // is cut back to it.
    EXPECT_EQ(field->numLines(), 3);
    EXPECT_EQ(field->maxScrollV(), 3);
    field->setScrollV(99);
    EXPECT_EQ(field->scrollV(), 3);

    // With wrapping on, automatic size keeps the width and changes only the height. All lines are
    // then visible, which takes the scroll position back to 1.
    field->setAutoSize(true);
    EXPECT_EQ(field->width(), 100);
    EXPECT_EQ(field->height(), field->textHeight() + 4);
    EXPECT_EQ(field->scrollV(), 1);
}

TEST(TextField, PaintsMarkupAlignedAndKeepsItInsideTheBox) {
    TextField* field = addField({});
    field->setHtmlText("<p align='right'><font color='#ff00'>■</font><font color='#ff0000'>■</font></p>");
    // Right alignment ends at 198, inside the margin, so the two squares take 150 to 174 and 174
    // to 198.
    EXPECT_TRUE(QRect(150, 0, 24, 32).contains(extentOf(GREEN)));
    EXPECT_TRUE(QRect(174, 0, 24, 32).contains(extentOf(RED)));

    // Twenty squares need 480 px in a box of 200, and a second line does not fit in its height.
    // Both must be cut off and not painted outside the box.
    field->setText(QString(20, u'■') + "\n■");
    EXPECT_TRUE(QRect(0, 0, 200, 32).contains(extentOf(WHITE)));
}

TEST(TextField, AnOutlineSurroundsTheGlyphsAndFollowsEveryChange) {
    TextField* field = addField("■");
    field->setFilters({GlowFilter{.color = RED, .blurX = 4, .blurY = 4, .strength = 16}});
    // The second argument asks for red beyond the white on all four sides, not merely up to its
    // edge.
    EXPECT_TRUE(extentOf(RED).contains(extentOf(WHITE), true));

    Screen screen;
    const std::function<void()> changes[] = {
        [&] { field->setText("舰队■出击"); }, [&] { field->setPosition({10.4, 7.25}); },
        [&] { field->setHeight(10); },        [&] { field->setScale(1.5); },
        [&] { field->setText("g"); },         [&] { field->setFilters({}); },
    };
    // The screen is updated step by step while the photograph is painted afresh, so a difference
    // between them means that an area was not repainted. The earlier picture is copied because the
    // screen goes on using its own. Only the third change, the lower height, may leave the picture
    // as it was.
    for (const auto& change : changes) {
        screen.update();
        const QImage before = screen.image().copy();
        change();
        screen.update();
        EXPECT_EQ(screen.image(), Screen::photograph());
        EXPECT_EQ(screen.image() == before, &change == &changes[2]) << "a low box still shows its line";
    }
}

TEST(TextField, LinksFollowThePointerAndReportClicks) {
    TextField* field = addField({});
    field->setHtmlText("■<a href='event:go'>■</a>");
    field->setStyleSheet(StyleSheet{.link = {GREEN}, .hover = {BLUE}, .active = {RED}});
    QStringList links;
    field->addEventListener(TextField::LINK, field, [&](DataEvent<QString>& event) { links << event.data; });

    // The first square, from 2 to 26, is no link, so this tap must report nothing. The link spans
    // 26 to 50 and is hit at 38: red while pressed, blue after the release with the pointer still
    // on it, green once the pointer has left.
    gestures::tap({12, 16});
    EXPECT_FALSE(extentOf(GREEN).isEmpty());
    Pointer::getInstance().press({38, 16});
    EXPECT_FALSE(extentOf(RED).isEmpty());
    Pointer::getInstance().release({38, 16});
    EXPECT_FALSE(extentOf(BLUE).isEmpty());
    Pointer::getInstance().move({400, 400});
    EXPECT_FALSE(extentOf(GREEN).isEmpty());
    EXPECT_EQ(links, QStringList{"event:go"});
}

TEST(TextField, IsEditedWithPointerKeysAndClipboard) {
    TextField* field = addInput("一二三四");
    const EventCount changes(field, Event::CHANGE);

    // The characters start at x = 2 and are 24 wide, so dragging from 26 to 74 selects exactly the
    // second and third.
    gestures::drag({26, 16}, {74, 16});
    key(Qt::Key_X, CONTROL);
    EXPECT_EQ(field->text(), "一四");
    // Pasting at the end gives "一四二三", and "a" replaces the selected last character. Backspace at
    // the start does nothing, Delete takes "一", and Return adds nothing to a field of one line.
    // Cut, paste, typing and Delete make the four changes.
    key(Qt::Key_End);
    key(Qt::Key_V, CONTROL);
    key(Qt::Key_Left, Qt::ShiftModifier);
    Keyboard::press(Qt::Key_A, {}, "a");
    key(Qt::Key_Home);
    key(Qt::Key_Backspace);
    key(Qt::Key_Delete);
    key(Qt::Key_Return);
    EXPECT_EQ(field->text(), "四二a");
    EXPECT_EQ(changes.count, 4);
}

TEST(TextField, KeepsTheCaretInsideTheBox) {
    TextField* field = addInput();
    // Thirty characters need 720 px in a box of 200, so the field has to scroll sideways to keep
    // the caret in view.
    Keyboard::type(QString(30, u'舰'));
    EXPECT_TRUE(field->getBounds(nullptr).contains(field->caretRect()));

    field->setMultiline(true);
    field->setWordWrap(true);
    // The 196 px inside the margins hold eight characters, so thirty fill four lines and Return
    // starts a fifth. One line shows at a time, so the scroll position follows the caret line by
    // line.
    Keyboard::press(Qt::Key_Return, {}, "\r");
    EXPECT_EQ(field->numLines(), 5);
    EXPECT_EQ(field->scrollV(), 5);
    key(Qt::Key_Up);
    EXPECT_EQ(field->scrollV(), 4);
    EXPECT_TRUE(field->getBounds(nullptr).contains(field->caretRect()));
}

TEST(TextField, ACompositionIsShownButIsNotTextUntilCommitted) {
    TextField* field = addInput("旗");
    field->setMaxChars(2);
    // The letters being composed widen the shown text past the 48 px of two characters, even
    // though the limit is two, and text() leaves them out. The limit applies on commit: only one
    // of the two characters still fits.
    Keyboard::compose("jian dui");
    EXPECT_EQ(field->text(), "旗");
    EXPECT_GT(field->textWidth(), 48);

    Keyboard::type("舰队");
    EXPECT_EQ(field->text(), "旗舰");
    EXPECT_EQ(field->textWidth(), 48);
}

TEST(TextField, APasswordIsNeitherShownNorCopied) {
    TextField* field = addInput();
    field->setDisplayAsPassword(true);
    Keyboard::type("secret");
    Clipboard::setText("before");
    key(Qt::Key_A, CONTROL);
    key(Qt::Key_C, CONTROL);
    EXPECT_EQ(Clipboard::text(), "before");
    EXPECT_EQ(field->shownText(), "******");

    // The new text also has six characters but very different letter widths. The same picture
    // shows that the mask gives away nothing but the length.
    const QImage shown = Screen::photograph();
    field->setText("WWiill");
    EXPECT_EQ(Screen::photograph(), shown);
}

TEST(TextField, TabSkipsFieldsThatCannotBeTypedIn) {
    // Creation order sets the tab order, and the field made at the end has the focus. Tab wraps
    // round from it to the start, then passes over the hidden field, the one taken out of the
    // order and the one that cannot be edited.
    TextField* last = addInput({}, 0);
    addInput({}, 50)->setVisible(false);
    addInput({}, 100)->setTabEnabled(false);
    addField({}, 150);
    TextField* first = addInput({}, 200);

    key(Qt::Key_Tab);
    EXPECT_TRUE(last->hasFocus());
    key(Qt::Key_Tab);
    EXPECT_TRUE(first->hasFocus());
}

TEST(TextField, ALongPressSelectsADisplayFieldForCopyingOnly) {
    TextField* field = addField("舰队");
    gestures::tap({10, 10});
    EXPECT_FALSE(field->hasFocus());

    // A drag that goes nowhere serves as the long press, which selects the text where the short
    // tap did not. Cut then works as a copy, and Backspace leaves the text alone.
    gestures::drag({10, 10}, {10, 10}, 1000);
    key(Qt::Key_X, CONTROL);
    key(Qt::Key_Backspace);
    EXPECT_EQ(Clipboard::text(), "舰队");
    EXPECT_EQ(field->text(), "舰队");
}

TEST(TextField, MayBeDestroyedByItsOwnEdit) {
    const Weak<TextField> field = addInput("ab");
    // The field is removed by a listener to the change that its own edit sends, so the editing
    // code must not touch it once the listeners have run.
    field->addEventListener(Event::CHANGE, field.get(), &TextField::removeFromParent);
    // The pointer is still down on the field when it is destroyed. The later release and two
    // seconds of main loop time let anything still waiting for the field come due after its end.
    Pointer::getInstance().press({190, 20});
    key(Qt::Key_Backspace);
    EXPECT_FALSE(field);
    Pointer::getInstance().release({10, 20});
    MainLoop::advance(2000);
}

} // namespace
} // namespace brisko
