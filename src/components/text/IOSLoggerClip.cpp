/*
 * Collects log lines in one string and shows them in a panel that a switch button opens and
 * closes. `output` appends whether or not the panel is on the stage. When the panel is first
 * added, `onAddedToStage` builds its contents, and at every showing it copies the collected text
 * into them. While shown, the panel also listens on the stage, so that a press elsewhere closes
 * it.
 */
#include "components/text/IOSLoggerClip.h"

#include "framework/ui/controls/Button.h"
#include "framework/ui/controls/TextArea.h"
#include "platform/display/Stage.h"
#include "platform/input/MouseEvent.h"
#include "platform/time/Clock.h"
#include "services/StageManager.h"

#include <QDateTime>

namespace brisko {
namespace {

constexpr Box FRAME{50, 50, 600, 300};
constexpr double MARGIN = 10;
constexpr double BUTTON_WIDTH = 120;
constexpr double BUTTON_HEIGHT = 48;
constexpr Rgb CONSOLE_COLOR = 0x061522;
constexpr double CONSOLE_ALPHA = 0.92;

QString timeStamp() {
    return QDateTime::fromMSecsSinceEpoch(Clock::wallTime()).toString(u"M/d/yyyy H:m:s");
}

} // namespace

void IOSLoggerClip::output(const QString& line) {
    const QString stamped = timeStamp() + u' ' + line;
    // Before the text area exists each line is preceded by a break, afterwards followed by one;
    // `addContents` adds the break that joins the two.
    lines_ += msg ? stamped + u'\n' : u'\n' + stamped;
    if (lineCount_ >= MAX_LINES) {
        lines_.clear();
        lineCount_ = 0;
    }
    ++lineCount_;
    showLines();
}

void IOSLoggerClip::useSwitch(DisplayObject* button, Sprite* application) {
    switch_ = button;
    application_ = application;
    button->addEventListener(MouseEvent::MOUSE_DOWN, this, &IOSLoggerClip::toggle);
}

void IOSLoggerClip::init() {
    Component::init();
    move(FRAME.x, FRAME.y);
    setActualSize(FRAME.width, FRAME.height);
    addEventListener(Event::ADDED_TO_STAGE, this, &IOSLoggerClip::onAddedToStage);
    addEventListener(Event::REMOVED_FROM_STAGE, this, &IOSLoggerClip::onRemovedFromStage);
}

void IOSLoggerClip::addContents() {
    // Its right edge lies beyond a stage of the design width.
    const Box inside = Box{0, 0, std::min(width(), stage()->stageWidth() - x()), height()}.inset(MARGIN);
    graphics().beginFill(CONSOLE_COLOR, CONSOLE_ALPHA).drawRoundRect(0, 0, width(), height(), 2 * MARGIN).endFill();

    msg = add<TextArea>({.name = "msg", .frame = inside.above(BUTTON_HEIGHT + MARGIN)});
    msg->setEditable(false);
    msg->setFontSize(16);

    // On a stage 640 wide `inside` is 570 by 280 at (10, 10), which puts the button at (460, 242).
    const Box corner{inside.right() - BUTTON_WIDTH, inside.bottom() - BUTTON_HEIGHT, BUTTON_WIDTH, BUTTON_HEIGHT};
    Button* close = add<Button>({.name = "close", .frame = corner}, "关闭");
    close->setLabelSize(22);
    close->addEventListener(MouseEvent::CLICK, this, &IOSLoggerClip::removeFromParent);

    if (!lines_.isEmpty())
        lines_ += u'\n';
}

/// A hidden console lays nothing out.
void IOSLoggerClip::showLines() {
    if (msg && stage())
        msg->setText(lines_);
}

void IOSLoggerClip::toggle() {
    // The application is held weakly and may be gone.
    if (!application_)
        return;
    if (width() > application_->width()) {
        setScaleX(StageManager::rootScale);
        setWidth(application_->width());
    }
    if (parent())
        removeFromParent();
    else
        application_->addChild(this);
}

void IOSLoggerClip::onAddedToStage() {
    // Building waits until now because the layout needs the stage's width.
    if (!msg)
        addContents();
    showLines();
    Stage::getInstance().addEventListener(MouseEvent::MOUSE_DOWN, this, &IOSLoggerClip::onStagePress);
}

void IOSLoggerClip::onRemovedFromStage() {
    Stage::getInstance().removeEventListeners(this);
}

// Spares the switch, whose own listener toggles the console: the press that opens it may still
// travel on to the stage and would close it again.
void IOSLoggerClip::onStagePress(MouseEvent& event) {
    if (!contains(event.target()) && event.target() != switch_)
        removeFromParent();
}

} // namespace brisko
