/*
 * Provides the timed movements from which the reveals build their courses. The steps that take
 * `done` call it when their last tween ends, and not if that tween is killed. The parts are held
 * by reference while they move, so they must outlive their tweens.
 */
#include "view/reveal/RevealSteps.h"

#include "framework/log/Logger.h"
#include "framework/ui/core/Component.h"
#include "platform/tween/Tween.h"
#include "services/sound/SoundManager.h"

namespace brisko::RevealSteps {
namespace {

constexpr double JOLT_SECONDS = 0.05;
constexpr double JOLT_SCALE = 1.2;
constexpr double FLIP_SECONDS = 0.5;
constexpr double FLIP_DEGREES = 540;
constexpr double RISE_FROM_SCALE = 0.5;
constexpr double RISE_TO_SCALE = 1.5;
constexpr double STAMP_SECONDS = 0.5;
constexpr double STAMP_TILT = 30;
constexpr double STAMP_FROM_SCALE = 3;

void trace(const char* step) {
    Logger::getLogger("givecardani").debug(step);
}

void showBox2_2(Component& opened, const Callback<>& done) {
    trace("showBox2_2");
    // Second half of the jolt: back from 1.2 to 1, after which the caller's next step runs.
    Tween::to(&opened, JOLT_SECONDS, {.scale = 1}).then(done);
}

} // namespace

void showBox2_1(Component& closed, Component& opened, const Callback<>& done) {
    trace("showBox2_1");
    closed.setVisible(false);
    opened.setVisible(true);
    SoundManager::getInstance().playEffectSound("openBox.mp3");
    // `done` is copied into the lambda, because this function has returned long before the tween
    // ends.
    Tween::to(&opened, JOLT_SECONDS, {.scale = JOLT_SCALE}).then(&opened, [&opened, done] {
        showBox2_2(opened, done);
    });
}

void cardRise(Component& card, const Callback<>& done) {
    trace("cardRise");
    card.setVisible(true);
    card.setScale(RISE_FROM_SCALE);
    // 540 degrees are one and a half turns, added to the present angle: a card that stopped at 540
    // goes on to 1080.
    Tween::to(&card, FLIP_SECONDS, {.scale = RISE_TO_SCALE, .rotationY = card.rotationY() + FLIP_DEGREES})
        .then(&card, [&card, done] {
            // Hidden before done() runs, so that whatever it shows is not covered by the back.
            card.setVisible(false);
            trace("show card");
            done();
        });
}

void stamp(Component& seal) {
    seal.setVisible(true);
    // The tween changes the scale alone, so the seal keeps this tilt when it lands.
    seal.setRotation(STAMP_TILT);
    seal.setScale(STAMP_FROM_SCALE);
    Tween::to(&seal, STAMP_SECONDS, {.scale = 1});
}

} // namespace brisko::RevealSteps
