/*
 * Moves one notice at a time through a clipped window, placing it by elapsed time rather than by
 * counting frames. poll asks the server and receive sorts what arrives into two queues, from which
 * showNext takes the system queue first. step then runs on every frame until the text has left the
 * window, and calls showNext for the following one. When both queues are empty, showNext hides the
 * strip and takes step off the frame event, so step can rely on current_ being set.
 */
#include "view/gameUi/BulletinFace.h"

#include "framework/mvc/EventBus.h"
#include "framework/ui/core/Skin.h"
#include "framework/ui/core/Style.h"
#include "framework/utils/Markup.h"
#include "model/ApplicationCMD.h"
#include "model/records/GuideRecords.h"
#include "net/NoticeMessages.h"
#include "platform/input/MouseEvent.h"
#include "platform/text/TextField.h"
#include "platform/time/Frame.h"

#include <algorithm>
#include <cmath>

namespace brisko {
namespace {

constexpr QSizeF EXTENT{545, 28};
constexpr QRectF WINDOW{0, 0, 545, 25};
/// A line is higher than the window; this centres its glyphs there.
constexpr double LINE_TOP = -2;
constexpr int SYSTEM_COLOR = 0xFF80FF;
constexpr Milliseconds POLL_INTERVAL = 60'000;
/// For a notice that would otherwise never leave the strip.
constexpr int FALLBACK_SPEED = 100;

} // namespace

void BulletinFace::onCreated() {
    Sprite::onCreated();
    if (const Ref<DisplayObject> backdrop = Skin("Art('gameAssets/panel/main/bullet-bg.png')").create()) {
        backdrop->setWidth(EXTENT.width());
        backdrop->setHeight(EXTENT.height());
        addChild(backdrop)->setVisible(false);
    }
    auto* window = addNew<Sprite>();
    // Text starts outside the window and leaves on the other side; the clip keeps those parts from
    // being drawn.
    window->setClipRect(WINDOW);
    text = window->addNew<TextField>();
    text->setName("noticeText");
    text->setDefaultTextFormat({.size = 22});
    text->setStyleSheet(StyleSheet{.link = {0x4AFBF5, false}, .hover = {0xFF0000, false}, .active = {0xFFFF00, false}});
    text->setFilters(Style::fontFilter);
    text->setSelectable(false);
    text->setAutoSize(true);
    // This writes to the text field, so it can't run before the field has been created above.
    setHorOrVer(true);
    setVisible(false);

    addEventListener(MouseEvent::ROLL_OVER, this, &BulletinFace::pause);
    addEventListener(MouseEvent::ROLL_OUT, this, &BulletinFace::resume);
    mediator_.initialized(this);
    EventBus::add(ApplicationCMD::GC_ENTER_SCENE, this, &BulletinFace::resumePolling);
    poll();
}

void BulletinFace::setHorOrVer(bool horizontal) {
    horizontal_ = horizontal;
    text->setMultiline(!horizontal);
    text->setWordWrap(!horizontal);
    if (!horizontal)
        text->setWidth(EXTENT.width());
}

BusInterests BulletinFace::listResponderinterests() const {
    return {ApplicationCMD::GC_SYSTEM_NOTICE};
}

void BulletinFace::handleResponder(const Notice& notice) {
    notice.on(ApplicationCMD::GC_SYSTEM_NOTICE, this, &BulletinFace::receive);
}

// Sends the highest noticeId waiting in either queue, or 0 when both are empty: with 7 and 12 in
// one and 9 in the other, it sends 12. Then it books its own next run.
void BulletinFace::poll() {
    int newestWaiting = 0;
    for (const Queue* queue : {&systemNoticeArray, &normalNoticeArray}) {
        for (const auto& notice : *queue)
            newestWaiting = std::max<int>(newestWaiting, notice->noticeId);
    }
    NoticeCGMessage::CG_SYSTEM_NOTICE(newestWaiting);
    // poll can also be entered from outside the timer. Dropping the old booking first leaves a
    // single chain of polls.
    timeOutId.cancel();
    timeOutId = Scheduler::callLater(POLL_INTERVAL, {this, &BulletinFace::poll});
}

void BulletinFace::resumePolling() {
    // Entering a scene while a poll is booked sends nothing extra; this restarts the chain after
    // timeOutId was cancelled.
    if (!timeOutId.isPending())
        poll();
}

void BulletinFace::receive(const List<GameNoticeInfo>& notices) {
    for (const auto& notice : notices) {
        (notice->color == SYSTEM_COLOR ? systemNoticeArray : normalNoticeArray).push_back(notice);
        // An idle strip starts with the first notice of the batch, even if a system notice comes
        // later in it. The rest wait their turn.
        if (!current_)
            showNext();
    }
    cutToCap();
}

// Gives up the oldest normal notices first, and system ones when no normal notice is left. With 40
// system and 65 normal waiting, the 5 oldest normal ones go. The notice now crossing has left its
// queue and isn't counted.
void BulletinFace::cutToCap() {
    while (systemNoticeArray.size() + normalNoticeArray.size() > MAXLENGTH)
        (normalNoticeArray.empty() ? systemNoticeArray : normalNoticeArray).pop_front();
}

void BulletinFace::showNext() {
    Queue& queue = systemNoticeArray.empty() ? normalNoticeArray : systemNoticeArray;
    current_ = queue.empty() ? nullptr : queue.front();
    setVisible(bool(current_));
    setMoving(bool(current_));
    if (!current_)
        return text->setText("");

    queue.pop_front();
    const QString color = u'#' + QString::number(static_cast<quint32>(current_->color), 16);
    text->setHtmlText(fillPlaceholders("<font color='{0}'>{1}</font>", {color, current_->content}));
    // A horizontal notice starts just past the right edge, a vertical one just below the strip.
    // step measures from the same edges, so the two must agree.
    text->setPosition(horizontal_ ? QPointF(EXTENT.width(), LINE_TOP) : QPointF(0, EXTENT.height()));
    startTime_ = Clock::now();
}

void BulletinFace::step() {
    const int speed = current_->speed > 0 ? int(current_->speed) : FALLBACK_SPEED;
    // Speed is in pixels per second. At speed 100, after 2000 ms, the text has travelled 200 and
    // stands at 545 - 200 = 345.
    const double travelled = double(Clock::now() - startTime_) * speed / 1000;
    const double position = std::floor((horizontal_ ? EXTENT.width() : EXTENT.height()) - travelled + 0.5);
    // The text is gone once its far edge has passed 0. One 300 wide ends at -300, after 845
    // pixels, which takes 8.45 seconds at speed 100.
    if (position <= -(horizontal_ ? text->width() : text->height()))
        showNext();
    else if (horizontal_)
        text->setX(position);
    else
        text->setY(position);
}

void BulletinFace::setMoving(bool moving) {
    if (moving)
        Frame::getInstance().addEventListener(Frame::ENTER_FRAME, this, &BulletinFace::step);
    else
        Frame::getInstance().removeEventListener(Frame::ENTER_FRAME, this, &BulletinFace::step);
}

void BulletinFace::pause() {
    // A second call during a pause must not overwrite the time at which it began, or resume would
    // shift the start by too little.
    if (!current_ || pauseTime_)
        return;
    pauseTime_ = Clock::now();
    setMoving(false);
}

void BulletinFace::resume() {
    // Taking the value out also clears it, so a roll-out that follows no pause changes nothing.
    if (const auto pausedAt = std::exchange(pauseTime_, std::nullopt)) {
        // Moving the start forward by the length of the pause lets the text go on from where it
        // stood. Started at 1000, paused at 3000 and resumed at 8000, it gets a start of 6000, so
        // 2000 ms still count as travelled.
        startTime_ += Clock::now() - *pausedAt;
        setMoving(true);
    }
}

} // namespace brisko
