/*
 * Plays the client for the benchmark: it taps buttons or sends sandbox commands, and has the meter
 * time the openings and the screens. Entering a screen and examining it are separate steps, and a
 * screen is examined on its first visit only. Waiting here means advancing the main loop, so
 * frames run and are measured meanwhile. A step that cannot be done throws drive::Refusal.
 */
#include "tools/bench/Player.h"

#include "net/GamefuncMessages.h"
#include "platform/display/Stage.h"
#include "platform/input/Gestures.h"
#include "platform/input/Pointer.h"
#include "platform/time/Frame.h"
#include "platform/time/MainLoop.h"
#include "sandbox/base/Accounts.h"
#include "sandbox/base/Call.h"
#include "sandbox/base/Server.h"
#include "tools/bench/Usage.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Finder.h"

namespace brisko::bench {
namespace {

// The division rounds down, so one millisecond is added to cover a whole frame. At a rate of 60,
// for example, 1000 / 60 gives 16, which is short of 16.7, and 17 is enough.
constexpr Milliseconds FRAME = 1000 / Frame::RATE + 1;
constexpr Milliseconds LONGEST_WAIT = 60'000;
constexpr QPointF MIDDLE{320, 520};
constexpr int FRAMES_EACH_WAY = 30;
constexpr double DRAG_STEP = 10;
constexpr int DRAGS = 10;

// Leaves the stage as it was but makes the next frame paint it, because the meter skips frames
// that paint nothing.
void damageWholeStage() {
    Stage::getInstance().setVisible(false);
    Stage::getInstance().setVisible(true);
}

} // namespace

void Player::open(const QString& button, const QString& screen) {
    enter(button, screen);
    examine(screen);
}

void Player::openByCommand(const QString& label, const QString& screen) {
    enterByCommand(label, screen);
    examine(screen);
}

void Player::enter(const QString& button, const QString& screen) {
    // Found beforehand, so that the search is no part of the opening.
    meter_.open(screen, [point = drive::reach(button)] { gestures::tap(point); });
}

void Player::enterByCommand(const QString& label, const QString& screen) {
    // The capture looks up the number before the opening begins, so that asking the server is not
    // timed.
    meter_.open(screen, [id = idOfCommand(label)] { CG_GM_FUNC(id, ""); });
}

void Player::examine(const QString& screen) {
    if (examined_.contains(screen))
        return wait();
    examined_ << screen;
    meter_.play(screen, [this] {
        // Gives the screen time to settle, since a picture that still changes would end the watch
        // for stillness.
        wait(3 * PAUSE);
        meter_.watchStillness();
        // Thirty frames scroll one way and thirty back, so the screen ends where it began.
        for (int frame = 0; frame < 2 * FRAMES_EACH_WAY; ++frame) {
            Pointer::getInstance().wheel(MIDDLE, frame < FRAMES_EACH_WAY ? -1 : 1);
            damageWholeStage();
            wait(FRAME);
        }
        wait();
    });
}

void Player::tap(const QString& button, Milliseconds pause) {
    gestures::tap(drive::reach(button));
    wait(pause);
}

void Player::wait(Milliseconds duration) {
    MainLoop::advance(duration);
}

void Player::waitFor(const QString& query) {
    for (const Milliseconds end = Clock::now() + LONGEST_WAIT; !shows(query); wait(3 * FRAME))
        if (Clock::now() > end)
            throw drive::Refusal(query + " did not appear");
}

bool Player::shows(const QString& query) {
    return !drive::findAll(query).empty();
}

// Drags a list up and down with the pointer held, and returns the median time for a painted frame.
double Player::timeScrolling() {
    Pointer& pointer = Pointer::getInstance();
    std::vector<double> drags;
    pointer.press(MIDDLE);
    for (int drag = 0; drag < DRAGS; ++drag) {
        const int paintsBefore = meter_.paints();
        const double start = cpuTime();
        for (int frame = 0; frame < FRAMES_EACH_WAY; ++frame) {
            // Even drags go down and odd ones up, 30 moves of 10 each: y runs from 520 to 820 and
            // back.
            pointer.move(pointer.position() + QPointF(0, drag % 2 ? -DRAG_STEP : DRAG_STEP));
            wait(FRAME);
        }
        const int paints = meter_.paints() - paintsBefore;
        // Fewer than 15 paints in 30 moves mean that the list hardly moved, and the time would
        // tell nothing.
        if (paints < FRAMES_EACH_WAY / 2)
            throw drive::Refusal("the list does not scroll");
        drags.push_back((cpuTime() - start) / paints);
    }
    pointer.release(pointer.position());
    wait(3 * PAUSE);
    return percentile(drags, 50);
}

void Player::command(const QString& label, const QString& text) {
    CG_GM_FUNC(idOfCommand(label), text);
    wait(FRAME);
}

// An empty group gives all labels in the server's own order, which idOfCommand() depends on.
QStringList Player::commandsOf(const QString& group) {
    QStringList labels;
    onServer([&](sandbox::Call& call) {
        for (const auto& command : call.world.routes.commands)
            if (group.isEmpty() || command.group == group)
                labels << command.label;
    });
    return labels;
}

int Player::idOfCommand(const QString& label) {
    const qsizetype index = commandsOf({}).indexOf(label);
    if (index < 0)
        throw drive::Refusal("the sandbox has no command " + label);
    // A command's number is its place in the full list, counted from 1: the label at index 2 has
    // number 3.
    return int(index) + 1;
}

void Player::onServer(const std::function<void(sandbox::Call&)>& action) {
    // The action runs within the server's access() and acts for the last player. Its Call ends
    // with it, so results have to be copied out, as commandsOf() does.
    server_.access([&](sandbox::World& world, sandbox::Server::Journal&) {
        sandbox::Call call(world);
        call.actFor(world.state<sandbox::Accounts>().lastPlayerId);
        action(call);
    });
}

} // namespace brisko::bench
