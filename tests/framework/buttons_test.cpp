/*
 * Checks buttons, check boxes and radio buttons by touching them like a user and looking at the
 * result. Skins are plain coloured bitmaps, so faceColor can tell the current state from a single
 * pixel of a screenshot, while clicks, selection and captions are read from the objects. The
 * fixture places one button at the stage origin, where INSIDE hits it and OUTSIDE does not.
 */
#include "framework/ui/controls/Button.h"
#include "framework/ui/controls/CheckBox.h"
#include "framework/ui/controls/Label.h"
#include "framework/ui/controls/RadioButton.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Screen.h"
#include "platform/text/TextField.h"
#include "tests/support/OnStage.h"

#include <gtest/gtest.h>

namespace brisko {
namespace {

using test::centreOf;
using test::EventCount;
using test::onStage;
using test::runFrames;

constexpr QRgb UP = 0xFF306090;
// A press adds 0x32 to red and green and leaves blue alone: 0x30 becomes 0x62 and 0x60 becomes
// 0x92.
constexpr QRgb HIGHLIGHTED = 0xFF629290;
// 0x60 is the mean of the UP channels 0x30, 0x60 and 0x90.
constexpr QRgb GREY = 0xFF606060;
constexpr QRgb SELECTED = 0xFF00FF00;
constexpr QRgb OVER = 0xFFFF0000;
constexpr QPointF INSIDE(5, 5);
constexpr QPointF OUTSIDE(400, 400);

Skin skinOf(QRgb color) {
    return make<BitmapData>(100, 60, color);
}

QRgb faceColor() {
    // Skin changes are drawn in a later frame, so frames must pass before the picture is taken.
    runFrames();
    return Screen::photograph().pixel(INSIDE.toPoint());
}

class ButtonTest : public testing::Test {
protected:
    ButtonTest() {
        button->setSkinClass(skinOf(UP));
        button->setSelectedSkinClass(skinOf(SELECTED));
        runFrames();
    }

    // Held weakly so that the stage alone keeps the button alive; a strong reference would make
    // the test of its own destruction fail.
    Weak<Button> button = onStage<Button>();
    Pointer& pointer = Pointer::getInstance();
};

TEST_F(ButtonTest, APressHighlightsItOrShowsItsOverSkin) {
    EXPECT_EQ(faceColor(), UP);
    pointer.press(INSIDE);
    EXPECT_EQ(faceColor(), HIGHLIGHTED);
    pointer.release(OUTSIDE);
    EXPECT_EQ(faceColor(), UP);

    button->setOverSkinClass(skinOf(OVER));
    pointer.press(INSIDE);
    EXPECT_EQ(faceColor(), OVER);
    pointer.release(INSIDE);
    EXPECT_EQ(faceColor(), UP);
}

TEST_F(ButtonTest, OnlyAToggleIsSelectedAndOnlyByAReleaseOverIt) {
    // Without toggle, neither this call nor the tap may leave the button selected.
    button->setSelected(true);
    gestures::tap(INSIDE);
    EXPECT_FALSE(button->selected());

    button->setToggle(true);
    // The press lands on the button but the release does not, so the state must not flip.
    gestures::drag(INSIDE, OUTSIDE);
    EXPECT_FALSE(button->selected());
    gestures::tap(INSIDE);
    EXPECT_EQ(faceColor(), SELECTED);

    // New skins arrive while the button is selected; it must show the new selected skin at once
    // and fall back to UP only after the next tap.
    button->setSkinClass(skinOf(UP));
    button->setSelectedSkinClass(skinOf(OVER));
    EXPECT_EQ(faceColor(), OVER) << "a row that is filled again while selected";
    gestures::tap(INSIDE);
    EXPECT_EQ(faceColor(), UP);
}

TEST_F(ButtonTest, DisabledItIsGreyAndDeaf) {
    const EventCount clicks(button.get(), MouseEvent::CLICK);
    button->setLabelColor(0xFFCC00);
    button->setEnabled(false);
    gestures::tap(INSIDE);
    EXPECT_EQ(faceColor(), GREY);
    EXPECT_EQ(button->label1()->color(), 0x999999u);
    EXPECT_EQ(clicks.count, 0);

    button->setEnabled(true);
    // Enabling restores both the skin and the label colour that was set before the button was
    // disabled.
    EXPECT_EQ(faceColor(), UP);
    EXPECT_EQ(button->label1()->color(), 0xFFCC00u);
    gestures::tap(INSIDE);
    EXPECT_EQ(clicks.count, 1);
}

TEST_F(ButtonTest, GrowsWithItsCaptionOrCutsIt) {
    button->setLabel("一二三四五"); // 140 px
    // The button is 22 px wider than its 140 px caption, while the height stays that of the skin.
    EXPECT_EQ(button->width(), 162);
    EXPECT_EQ(button->height(), 60);

    button->setWidth(110);
    button->setLabelAlign("bottom-right");
    runFrames();
    EXPECT_EQ(button->label1()->tf()->text(), "一二...");
    // The full caption moves to the tool tip while it is cut, and the tip goes away once the text
    // fits again.
    EXPECT_EQ(button->toolTip(), Tip(button->label()));
    EXPECT_EQ(button->label1()->getBounds(button).bottomRight(), QPointF(110, 60));

    button->setWidth(300);
    runFrames();
    EXPECT_EQ(button->label1()->tf()->text(), button->label());
    EXPECT_FALSE(button->toolTip());
}

TEST_F(ButtonTest, AnExtendedHitAreaTakesTapsBesideIt) {
    const EventCount clicks(button.get(), MouseEvent::CLICK);
    button->move(100, 100);
    // The button covers x 100 to 200 and y 100 to 160. Ten more pixels on each side take in (92,
    // 168) but not (88, 168), so one click counts.
    button->extendHitArea(10, true);
    gestures::tap({92, 168});
    gestures::tap({88, 168});
    EXPECT_EQ(clicks.count, 1);
}

TEST_F(ButtonTest, StopsListeningForTheReleaseEvenOffTheStage) {
    // Keeps the button alive after it leaves the stage, so the listener has to go through the
    // release and not through destruction.
    const Ref<Button> kept = button.get();
    pointer.press(INSIDE);
    button->removeFromParent();
    pointer.release(INSIDE);
    EXPECT_FALSE(Stage::getInstance().hasEventListener(MouseEvent::MOUSE_UP));
}

TEST_F(ButtonTest, MayBeDestroyedByItsOwnPress) {
    button->addEventListener(MouseEvent::MOUSE_DOWN, button.get(), &Button::removeFromParent);
    gestures::tap(INSIDE);
    runFrames();
    EXPECT_FALSE(button);
}

TEST(CheckBox, FlipsBeforeItsHandlerRuns) {
    std::vector<bool> seen;
    // The handler captures this variable by reference, so it must exist before the box does; it is
    // read only at a tap, when it has been assigned.
    CheckBox* box = nullptr;
    box = onStage<CheckBox>("同意", Button::ClickHandler(unowned, [&] { seen.push_back(box->selected()); }));
    box->setNormalSkinClass(skinOf(UP));
    box->setSelectedSkinClass(skinOf(SELECTED));
    EXPECT_EQ(faceColor(), UP);

    gestures::tap({110, 32}); // on the caption
    EXPECT_EQ(faceColor(), SELECTED);
    box->setEnabled(false);
    gestures::tap(INSIDE);
    box->setEnabled(true);
    gestures::tap({67, 32}); // between the box and the caption
    EXPECT_EQ(seen, std::vector({true, false}));
}

TEST(RadioButton, ClearsTheOthersOfItsGroupWhereverTheyAre) {
    const Ref<RadioButton> elsewhere = make<RadioButton>("甲", true);
    const Ref<RadioButton> stranger = make<RadioButton>("乙");
    stranger->setGroupName("other");
    stranger->setSelected(true);
    // This button dies at the end of the statement, so clearing the group later must cope with
    // members that no longer exist.
    make<RadioButton>("gone at once");
    RadioButton* radio = onStage<RadioButton>("丙");
    runFrames();
    EXPECT_TRUE(elsewhere->selected());

    gestures::tap(centreOf(radio));
    // A second tap on the selected radio button must not clear it.
    gestures::tap(centreOf(radio));
    EXPECT_TRUE(radio->selected());
    EXPECT_FALSE(elsewhere->selected());
    EXPECT_TRUE(stranger->selected());
}

} // namespace
} // namespace brisko
