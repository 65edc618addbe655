/*
 * Drives the text controls through the display list, input and clock, and compares what the inner
 * text field shows with what the control was given. Property changes take effect at the next
 * validation, so a test calls validateNow() or runFrames() between setting a value and reading the
 * field. The timer tests move time by hand: MainLoop::advance() runs the loop as time passes,
 * while Clock::set() jumps ahead without running it.
 */
#include "framework/ui/controls/LinkButton.h"
#include "framework/ui/controls/ScrollBar.h"
#include "framework/ui/controls/Text.h"
#include "framework/ui/controls/TextArea.h"
#include "framework/ui/controls/TimerLabel.h"
#include "framework/ui/core/Style.h"
#include "platform/device/Lifecycle.h"
#include "platform/input/Keyboard.h"
#include "platform/text/TextField.h"
#include "tests/support/OnStage.h"

#include <gtest/gtest.h>

namespace brisko {
namespace {

using test::EventCount;
using test::onStage;
using test::runFrames;

TEST(Label, ShowsMarkupUntilAKindMakesItPlain) {
    Label* label = onStage<Label>("<b>舰</b>队{0}");
    label->validateNow();
    EXPECT_EQ(label->tf()->text(), "舰队{0}");
    EXPECT_EQ(label->width(), label->tf()->textWidth() + 12);
    EXPECT_EQ(label->height(), 32);

    // Kind 14 leaves markup on. The title kind switches it off, so the tags then appear as
    // ordinary characters.
    label->setStylekind(14);
    EXPECT_TRUE(label->html());
    label->setStylekind(Style::SHOW_STYLEKIND_TITLE);
    runFrames();
    EXPECT_EQ(label->tf()->text(), "<b>舰</b>队{0}");
    EXPECT_EQ(label->tf()->defaultTextFormat().color, 0xFFCC00u);
}

TEST(Label, CutsAPlainLineThatIsTooWideAndOffersItAsTooltip) {
    // Each character is 24 px wide. At 100 px three of them fit beside the dots, at 60 px one
    // does, and at 10 px one is kept although it does not fit. The last case widens the label
    // again and needs the full text back, so the cut must not overwrite the label's own text. With
    // markup on the text is never cut, but the tooltip is still offered.
    const QString text = "一二三四五"; // 120 px
    const std::tuple<bool, double, QString, bool> cases[] = {
        {false, 100, "一二三...", true}, {false, 10, "一...", true}, {false, 120, text, false},
        {true, 100, text, true},         {false, 60, "一...", true}, {false, 300, text, false},
    };
    Label* label = onStage<Label>(text);
    for (const auto& [html, width, shown, tip] : cases) {
        label->setHtml(html);
        label->setWidth(width);
        runFrames();
        // Flipping one colour bit forces another update, which must not cut the already shortened
        // text again or lose the tooltip.
        label->setColor(label->color() ^ 1);
        runFrames();
        EXPECT_EQ(label->tf()->text(), shown) << width;
        EXPECT_EQ(label->toolTip(), tip ? Tip(text) : Tip()) << width;
    }

    label->setText("<b>船长</b>");
    label->setWidth(60);
    runFrames();
    // Markup is off here, so the tags are part of the text and must be escaped to look the same in
    // the tip.
    EXPECT_EQ(label->toolTip(), Tip(QString("&lt;b&gt;船长&lt;/b&gt;"))) << "a tip is markup";
}

TEST(Text, WrapsAtItsWidthAndGrowsOnlyWhenItsHeightIsReleased) {
    Text* text = onStage<Text>(QString(40, u'舰'));
    runFrames();
    EXPECT_EQ(text->height(), 100);
    EXPECT_FALSE(text->toolTip());

    // With the height released, 40 characters wrap four to a line into ten lines, and a maximum
    // scroll position of 1 means none of them is hidden.
    text->setActualSize(100, notSet);
    text->validateNow();
    EXPECT_EQ(text->tf()->numLines(), 10);
    EXPECT_EQ(text->tf()->maxScrollV(), 1);
}

TEST(TextInput, TakesTypedTextAsItIsWhileEditable) {
    TextInput* input = onStage<TextInput>();
    const EventCount changes(input, Event::CHANGE);
    runFrames();
    // The tap gives the field the focus; typed text goes nowhere without it.
    gestures::tap({50, 10});
    Keyboard::type("<b>");
    Keyboard::type("&amp; and a good deal more");
    runFrames();
    EXPECT_EQ(input->text(), "<b>&amp; and a good deal more");
    EXPECT_EQ(input->tf()->text(), input->text());
    EXPECT_EQ(changes.count, 2);

    input->setEditable(false);
    runFrames();
    // Typing reports false when no field accepts the text.
    EXPECT_FALSE(Keyboard::type("x"));
    EXPECT_TRUE(input->toolTip());

    input->setDisplayAsPassword(true);
    input->validateNow();
    // A tooltip would reveal the password in clear text.
    EXPECT_FALSE(input->toolTip());
}

TEST(TextArea, ShowsItsScrollBarOnlyWhileTheTextOverflows) {
    TextArea* area = onStage<TextArea>("一");
    const auto* bar = dynamic_cast<ScrollBar*>(area->getChildAt(1));
    runFrames();
    EXPECT_FALSE(bar->visible());
    EXPECT_EQ(area->tf()->width(), 98);

    area->setText(QString("一\n").repeated(19));
    runFrames();
    EXPECT_TRUE(bar->visible());
    EXPECT_EQ(area->tf()->width(), 98 - bar->width());

    // The wheel moves three lines, from 1 to 4. The tap in the lower right corner lands on the
    // scroll bar and moves one more.
    Pointer::getInstance().wheel({20, 20}, -3);
    EXPECT_EQ(area->tf()->scrollV(), 4);
    gestures::tap({95, 95});
    EXPECT_EQ(area->tf()->scrollV(), 5);
    gestures::tap({20, 10});
    gestures::key(Qt::Key_Up);
    EXPECT_EQ(bar->value(), 4);

    gestures::key(Qt::Key_A, Qt::ControlModifier);
    gestures::key(Qt::Key_Delete);
    runFrames();
    EXPECT_FALSE(bar->visible());
}

TEST(LinkButton, IsALinkOnlyWhileEnabledButAlwaysTakesClicks) {
    LinkButton* link = onStage<LinkButton>("跳过");
    const EventCount clicks(link, MouseEvent::CLICK);
    const EventCount links(link, TextField::LINK);
    // The link has to work with markup switched off too, and its text must not pick up tags from
    // being made a link.
    link->setStylekind(Style::SHOW_STYLEKIND_TITLE);
    link->setHtml(false);
    for (const bool enabled : {true, false, true}) {
        link->setEnabled(enabled);
        runFrames();
        gestures::tap({20, 16});
        EXPECT_EQ(link->text(), "跳过");
        EXPECT_EQ(link->tf()->text(), "跳过");
    }
    EXPECT_EQ(clicks.count, 3);
    EXPECT_EQ(links.count, 2);
}

TEST(TimerLabel, FormatsHoursMinutesAndSeconds) {
    // 3,723,000 ms is 3,723 seconds, or 1 h 2 min 3 s. Fractions of a second are dropped, hours
    // may pass 99, and nothing is shown once no time is left.
    const std::pair<int, const char*> cases[] = {
        {3'723'000, "01:02:03"}, {999, "00:00:00"}, {360'000'000, "100:00:00"}, {0, ""}, {-5, ""}};
    for (const auto& [ms, text] : cases)
        EXPECT_EQ(TimerLabel::defaultFormat(ms), text);
}

TEST(TimerLabel, CountsDownAndCompletesOnce) {
    TimerLabel* label = onStage<TimerLabel>();
    const EventCount completions(label, Event::COMPLETE);
    label->setLabel("剩余");
    label->setMs(3000);
    // Setting the time does not start the countdown, so these two seconds leave it untouched.
    MainLoop::advance(2000);
    EXPECT_EQ(label->text(), "剩余00:00:03");

    label->setAutoStart(true);
    MainLoop::advance(2000);
    EXPECT_EQ(label->text(), "剩余00:00:01");
    MainLoop::advance(5000);
    // At zero the time part is empty and only the prefix remains; the extra four seconds must not
    // complete it a second time.
    EXPECT_EQ(label->text(), "剩余");
    EXPECT_EQ(completions.count, 1);
}

TEST(TimerLabel, TimeInTheBackgroundCountsOnceWhetherOrNotTheTimerRan) {
    const auto counting = [](int ms) {
        TimerLabel* label = onStage<TimerLabel>();
        label->setMs(ms);
        label->start();
        return label;
    };
    TimerLabel* slow = counting(5 * TimerLabel::ONE_MINUTE);
    TimerLabel* quick = counting(TimerLabel::ONE_MINUTE);
    TimerLabel* stopped = counting(TimerLabel::ONE_MINUTE);
    const EventCount completions(quick, Event::COMPLETE);
    stopped->reset();
    // A timer that was reset must not write over this text when the application becomes active
    // again.
    stopped->setText("已满");

    Lifecycle::getInstance().setActive(false);
    // The loop keeps running in the background here. Ten seconds must be taken off once, giving
    // 4:50, and not again on return.
    MainLoop::advance(10'000);
    Lifecycle::getInstance().setActive(true);
    EXPECT_EQ(slow->text(), "00:04:50");

    Lifecycle::getInstance().setActive(false);
    // Now the clock jumps while the loop stands still, so the two minutes have to be made up on
    // return: 4:50 becomes 2:50, and the quick timer, with 50 seconds left, completes.
    Clock::set(Clock::now() + 2 * TimerLabel::ONE_MINUTE);
    Lifecycle::getInstance().setActive(true);
    EXPECT_EQ(slow->text(), "00:02:50");
    EXPECT_EQ(completions.count, 1);
    MainLoop::advance(500);
    // 169.5 seconds would be written as 00:02:49, so the half second has not been taken off yet.
    EXPECT_EQ(slow->text(), "00:02:50");
    EXPECT_TRUE(slow->running());
    EXPECT_EQ(stopped->text(), "已满");
}

} // namespace
} // namespace brisko
