/*
 * Drives the small display widgets on the shared stage and checks what they show, where they sit
 * and when they call back. A typical test creates a widget, changes it through its setters, lets
 * time pass with runFrames or MainLoop::advance, and then reads texts, bounds or counters. Several
 * widgets apply their settings at a later frame, so the number of frames or milliseconds between a
 * change and its check is part of what is tested. Many callbacks capture test locals by reference,
 * so they must not run after the test body has ended.
 */
#include "components/busy/BaseLoadingIndicator.h"
#include "components/busy/BusyIndicator.h"
#include "components/effects/SimpleClip.h"
#include "components/figures/BaseLoadingBar.h"
#include "components/figures/ShineLabel.h"
#include "components/lists/RenderHelpButtomItemRender.h"
#include "components/text/FadeAbleTextField.h"
#include "components/text/FormItem.h"
#include "components/text/IOSLoggerClip.h"
#include "components/text/NativeTextInput.h"
#include "components/text/NoticeDisplay.h"
#include "framework/ui/controls/TextArea.h"
#include "framework/ui/core/Style.h"
#include "platform/content/MovieClip.h"
#include "platform/content/Timeline.h"
#include "platform/display/BitmapData.h"
#include "platform/input/Keyboard.h"
#include "platform/input/KeyboardEvent.h"
#include "tests/support/OnStage.h"

#include <gtest/gtest.h>

namespace brisko {
namespace {

using test::centreOf;
using test::EventCount;
using test::onStage;
using test::runFrames;

/// The visible texts in and below an object, from bottom to top.
QStringList textsOf(const DisplayObject* object) {
    // An undrawn object hides its whole subtree here, so a missing text can mean a hidden parent
    // as well as an absent label.
    if (!object->isDrawn())
        return {};
    QStringList texts;
    if (!object->shownText().isEmpty())
        texts << object->shownText();
    if (const auto* sprite = dynamic_cast<const Sprite*>(object)) {
        for (const DisplayObject* child : sprite->children())
            texts << textsOf(child);
    }
    return texts;
}

// Three spells of 100 ms pass: hidden, visible, and off the stage. Only the middle one may turn
// the spinner, which gives 60 degrees. The later 500 ms add 300, and 60 + 300 = 360 is reported as
// 0, so the angle was kept across the removal and wraps at a full turn.
TEST(Spinner, TurnsOnlyWhileVisibleOnTheStageAndKeepsItsAngle) {
    const Ref<BusyIndicator> spinner = make<BusyIndicator>();
    EXPECT_EQ(spinner->width(), 80);
    spinner->setVisible(false);
    Stage::getInstance().addChild(spinner);
    MainLoop::advance(100);
    spinner->setVisible(true);
    MainLoop::advance(100);
    spinner->removeFromParent();
    MainLoop::advance(100);
    EXPECT_EQ(spinner->angle(), 60);

    Stage::getInstance().addChild(spinner);
    MainLoop::advance(500);
    EXPECT_EQ(spinner->angle(), 0);
}

TEST(BaseLoadingIndicator, CentresItsLatestLabelInTheNextFrame) {
    BaseLoadingIndicator* indicator = onStage<BaseLoadingIndicator>();
    EXPECT_EQ(indicator->y(), 685);
    indicator->setLabel("一");
    indicator->setLabel("一二三");
    // No child exists before the frame, so the first label never gets a text field of its own and
    // only the later one is built.
    EXPECT_EQ(indicator->numChildren(), 0);
    runFrames(1);
    EXPECT_EQ(textsOf(indicator), QStringList{"一二三"});
    EXPECT_EQ(centreOf(indicator->getChildAt(0)).x(), 0);
}

TEST(BaseLoadingBar, TakesTheDefaultSkinsOnTheStageAndFillsBetweenTheOffsets) {
    BaseLoadingBar::defaultTrackSkin = make<BitmapData>(400, 40);
    BaseLoadingBar::defaultBarSkin = make<BitmapData>(310, 26);
    BaseLoadingBar::defaultOffsetX = 45;
    const Ref<BaseLoadingBar> bar = make<BaseLoadingBar>();
    // This value is set before the bar joins the stage and loses to defaultOffsetX: the bounds
    // below start at 45, not at 25.
    bar->setOffsetX(25);
    Stage::getInstance().addChild(bar);
    bar->setValue(0);
    EXPECT_EQ(textsOf(bar), QStringList{});

    bar->setValue(50);
    bar->setLabel("加载中");
    // The offset counts at both ends: 400 - 2 * 45 = 310 px are left to fill, and 50 percent of
    // that is 155. With a track of 190 the same sum gives 190 - 90 = 100, hence a width of 50
    // further down.
    EXPECT_EQ(bar->bar()->getBounds(bar), QRectF(45, 0, 155, 26));
    EXPECT_EQ(bar->getChildIndex(bar->bar()), 1);
    EXPECT_EQ(textsOf(bar), QStringList({"50%", "加载中"}));
    bar->setTrackWidth(190);
    EXPECT_DOUBLE_EQ(bar->bar()->width(), 50);
}

TEST(BaseLoadingBar, HoldsHitPointsInRangeAndReportsEachDeadlyBlow) {
    BaseLoadingBar* bar = onStage<BaseLoadingBar>();
    int deaths = 0;
    bar->petDeadCallBack = {unowned, [&] { ++deaths; }};
    // A blow before initHP must not count as a death; the first row of the table still expects
    // none.
    bar->absoluteHP(-1);
    // A maximum of zero must give a readable text instead of failing in the percentage.
    bar->initHP(0, 0);
    EXPECT_EQ(textsOf(bar), QStringList{"0/0"});

    bar->initHP(200, 1000);
    // Each row holds the change, the text, the percentage and the deaths so far, and starts from
    // the row before. 200 + 9 = 209 of 1000 is 20.9 percent, shown as 20. INT_MAX must stop at
    // 1000 without overflowing, -1300 stops at 0, and a further blow at 0 reports another death.
    const std::tuple<int, const char*, int, int> blows[] = {
        {9, "209/1000", 20, 0}, {INT_MAX, "1000/1000", 100, 0}, {-1300, "0/1000", 0, 1}, {-10, "0/1000", 0, 2}};
    for (const auto& [change, text, percent, deathsSoFar] : blows) {
        bar->absoluteHP(change);
        EXPECT_EQ(textsOf(bar), QStringList{text});
        EXPECT_EQ(bar->value(), percent);
        EXPECT_EQ(deaths, deathsSoFar);
    }
}

// Both fields share one counter. The one taken off the stage after 100 ms must never report, so
// the count ends at 1. The other is fully opaque at 2100 ms and destroyed by 3400 ms; the weak
// pointers watch this without keeping either alive.
TEST(FadeAbleTextField, FadesInHoldsAndLeavesUnlessItIsDestroyedFirst) {
    int gone = 0;
    const auto show = [&] {
        return FadeAbleTextField::show("+1", &Stage::getInstance(), {}, {unowned, [&] { ++gone; }}, 1, 2);
    };
    const Weak<FadeAbleTextField> field = show();
    const Weak<FadeAbleTextField> doomed = show();
    MainLoop::advance(100);
    doomed->removeFromParent();
    MainLoop::advance(2000);
    EXPECT_EQ(field->alpha(), 1);
    MainLoop::advance(1300);
    EXPECT_FALSE(field);
    EXPECT_EQ(gone, 1);
}

TEST(NoticeDisplay, StacksTheLatestFiveAndLeavesTheStageWithTheLast) {
    NoticeDisplay& display = NoticeDisplay::getInstance();
    NoticeDisplay::addNotice(QString(50, u'长'));
    EXPECT_EQ(display.getBounds(nullptr).left(), -80);
    // With the long notice, seven are added and five may stay, so the long one and "1" drop out.
    // The width check then shows that no field kept the size of the long text.
    for (int number = 1; number <= 6; ++number)
        NoticeDisplay::addNotice(QString::number(number));
    MainLoop::advance(8000);
    EXPECT_EQ(textsOf(&display), QStringList({"2", "3", "4", "5", "6"}));
    EXPECT_LT(display.width(), 30) << "the wide field was reused";
    // Rows are stacked with a gap of 5 px, so the fifth starts four row heights and four gaps
    // down.
    EXPECT_EQ(display.getChildAt(4)->y(), 4 * (display.getChildAt(0)->height() + 5));
    MainLoop::advance(400);
    EXPECT_FALSE(display.parent());
}

// After the change from 10 to 20 the label goes on showing the old 10 while its colour blinks. The
// waits add up: coloured at 100 ms, without upColor at 200, still "10/30" at 950, and "20/30" at
// 1050. A fall to 5 then uses downColor.
TEST(ShineLabel, BlinksTheOldNumberForASecond) {
    ShineLabel* label = onStage<ShineLabel>();
    label->setStylekind(Style::SHOW_STYLEKIND_TITLE);
    label->setLabel("精力");
    label->setValue1(10);
    label->setValue2(30);
    label->setValue1(20);
    MainLoop::advance(100);
    EXPECT_TRUE(label->text().contains("'#B13F23' size='20'>10<"));
    MainLoop::advance(100);
    EXPECT_FALSE(label->text().contains(label->upColor));
    MainLoop::advance(750);
    EXPECT_EQ(textsOf(label), QStringList{"精力10/30"});
    MainLoop::advance(100);
    EXPECT_EQ(textsOf(label), QStringList{"精力20/30"});

    label->setValue1(5);
    MainLoop::advance(100);
    EXPECT_TRUE(label->text().contains(label->downColor));
}

TEST(FormItem, IsAsWideAsItsLineUnderAnyStyleKind) {
    FormItem* item = onStage<FormItem>("等级");
    item->setStylekind(Style::SHOW_STYLEKIND_LISTBTN);
    item->setValue("12");
    runFrames();
    EXPECT_EQ(textsOf(item), QStringList{"等级  12"});
    EXPECT_EQ(item->width(), item->getChildAt(0)->width());
}

TEST(IOSLoggerClip, CollectsLinesWhileHiddenAndStartsAfreshAfterTheLimit) {
    Component* application = onStage<Component>();
    application->setActualSize(640, 960);
    Sprite* button = application->add<Sprite>();
    // The fill has zero alpha, so the button can't be seen but still has an 80 x 20 area that
    // takes taps.
    button->graphics().beginFill(0, 0).drawRect(0, 0, 80, 20);
    const Ref<IOSLoggerClip> console = make<IOSLoggerClip>();
    console->useSwitch(button, application);
    const auto tap = [](QPointF at) {
        // Frames run before the tap so that pending layout is in place when the point is hit, and
        // after it so that its effects are visible to the next check.
        runFrames();
        gestures::tap(at);
        runFrames();
    };
    const auto lines = [&] { return static_cast<TextArea*>(console->getChildByName("msg"))->text().split(u'\n'); };

    console->output("ROOT:early");
    tap(centreOf(button));
    console->output("ROOT:<b>late");
    // Splitting gives four pieces: the two messages at index 1 and 2, with one piece before and
    // one after them. The first message was written before the console was opened, and "<b>" must
    // stay plain text.
    ASSERT_EQ(lines().size(), 4);
    EXPECT_TRUE(lines()[1].endsWith(" ROOT:early"));
    EXPECT_TRUE(lines()[2].endsWith(" ROOT:<b>late"));

    // The console closes by its own button, by the switch and by a tap at (300, 800). Each round
    // ends by opening it again, which the check at the start of the next round relies on.
    for (const QPointF closing : {centreOf(console->getChildByName("close")), centreOf(button), QPointF(300, 800)}) {
        EXPECT_TRUE(console->parent());
        tap(closing);
        EXPECT_FALSE(console->parent());
        tap(centreOf(button));
    }
    // Two lines are already stored, so counting starts at 3 and the last call writes line
    // MAX_LINES + 1. That call empties the text and is not kept itself, which leaves one empty
    // piece after the split.
    for (int line = 3; line <= IOSLoggerClip::MAX_LINES + 1; ++line)
        console->output("ROOT:more");
    EXPECT_EQ(lines(), QStringList{""});
}

// A stop after two of the four frames reports no end, however long the wait. Calling play twice in
// a row still gives a single report, and the clip rests on its last frame.
TEST(SimpleClip, ReportsItsEndOncePerPlay) {
    Timeline timeline;
    timeline.frames = 4;
    const Ref<MovieClip> clip = make<MovieClip>(timeline, nullptr);
    const Ref<SimpleClip> wrapper = make<SimpleClip>(clip);
    int ends = 0;
    wrapper->overFuncCallBack = {unowned, [&] { ++ends; }};

    wrapper->play();
    runFrames(2);
    wrapper->stop();
    runFrames(10);
    EXPECT_EQ(ends, 0);

    wrapper->play();
    wrapper->play();
    runFrames(10);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(clip->currentFrame(), 4);
}

TEST(ButtonItemRender, IsSelectedOnlyFromOutsideAndCarriesItsNameAndBadge) {
    auto* button = onStage<RenderHelpButtomItemRender>();
    // Selection goes through the row interface, as a list would do it. The qualified
    // Button::selected() below then checks that the choice also reached the button side of the
    // same object.
    IItemRender& row = *button;
    runFrames();
    gestures::tap(centreOf(button));
    EXPECT_FALSE(row.selected());
    row.setSelected(true);
    EXPECT_TRUE(button->Button::selected());

    button->setNameLabel("好友");
    button->update("<3");
    runFrames();
    EXPECT_EQ(textsOf(button), QStringList({"好友", "<3"}));
    button->update("");
    EXPECT_EQ(textsOf(button), QStringList{"好友"});
}

class NativeTextInputTest : public testing::Test {
protected:
    NativeTextInputTest() {
        input->setFontSize(24);
        input->setWidth(300.7);
        input->setPosition({10, 20});
        form->addChild(input);
    }

    // The order of these members matters: field refers into input, so input must be constructed
    // first. All three exist before the constructor body uses them.
    Sprite* form = onStage<Sprite>();
    Ref<NativeTextInput> input = make<NativeTextInput>();
    NativeTextField& field = input->nativeField();
};

TEST_F(NativeTextInputTest, KeepsTheNativeFieldOverItsPlaceWhileOnTheStage) {
    // The width of 300.7 is cut to a whole 300 for the native field.
    EXPECT_EQ(field.viewPort(), QRectF(10, 20, 300, 57));
    EXPECT_EQ(input->height(), 32);

    input->setBorderThickness(2);
    form->setY(100);
    // Validating the input applies its border but does not notice that the parent moved, so y is
    // still 22. The next frame adds the 100 px.
    input->validateDisplay();
    EXPECT_EQ(field.viewPort(), QRectF(12, 22, 295, 57));
    runFrames(1);
    EXPECT_EQ(field.viewPort(), QRectF(12, 122, 295, 57));

    // Freezing hides the native field and puts a child in exactly its place; unfreezing brings the
    // field back.
    input->freeze();
    EXPECT_FALSE(field.visible());
    EXPECT_EQ(input->getChildAt(0)->getBounds(nullptr), field.viewPort());
    input->unfreeze();
    EXPECT_TRUE(field.visible());

    form->removeFromParent();
    EXPECT_EQ(Stage::getInstance().numChildren(), 0);
}

// The events come from the native field but are heard on the input. Two characters typed in one go
// make one CHANGE, and Return adds a KEY_UP without altering the text.
TEST_F(NativeTextInputTest, ItsListenersHearTheNativeField) {
    const EventCount keys(input.get(), KeyboardEvent::KEY_UP);
    const EventCount changes(input.get(), Event::CHANGE);
    const EventCount keyboards(input.get(), NativeTextField::SOFT_KEYBOARD_ACTIVATE);
    gestures::tap(centreOf(input));
    Keyboard::type("舰长");
    gestures::key(Qt::Key_Return);
    EXPECT_EQ(input->text(), "舰长");
    EXPECT_EQ(std::tuple(keys.count, changes.count, keyboards.count), std::tuple(1, 1, 1));
}

} // namespace
} // namespace brisko
