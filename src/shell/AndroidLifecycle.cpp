/*
 * Silences the game in the background, gives the sound back on return, and asks before the back
 * key ends it. AppLoader creates the object at start-up, and onCreated() then hooks the handlers
 * to the lifecycle and the stage. The player's sound switches pass through savedSwitches_, which
 * is filled only between a deactivation and the next activation.
 */
#include "shell/AndroidLifecycle.h"

#include "framework/log/Logger.h"
#include "framework/ui/controls/Alert.h"
#include "framework/utils/RuntimeUtil.h"
#include "model/config/IOSAccountModelLocator.h"
#include "platform/device/Lifecycle.h"
#include "platform/display/Stage.h"
#include "platform/input/KeyboardEvent.h"
#include "services/notification/NotificationExtension.h"
#include "services/sound/SoundManager.h"

namespace brisko {
namespace {

constexpr int FULL_VOLUME = 100;

void log(const char* line) {
    Logger::getLogger("Init").info(line);
}

// Overwrites the switches in the account model as well as the sound itself, so the player's own
// values must be saved before silencing.
void switchSound(int backgroundOff, int effectsOff) {
    IOSAccountModelLocator& account = IOSAccountModelLocator::getInstance();
    account.bg_sound_close = backgroundOff;
    account.effect_sound_close = effectsOff;
    SoundManager::getInstance().ctrlSoundPlay(backgroundOff, FULL_VOLUME, effectsOff, FULL_VOLUME);
}

void onExiting() {
    NotificationExtension::setApplicationBadgeNumber(0);
    NotificationExtension::addDefaultApns();
    log("退出程序");
}

} // namespace

void AndroidLifecycle::onCreated() {
    // The game may go to the background while it is still loading, before the start-up has read the switches.
    IOSAccountModelLocator::getInstance().getIosSoundCookies();

    Lifecycle& lifecycle = Lifecycle::getInstance();
    lifecycle.addEventListener(Lifecycle::EXITING, &onExiting);
    lifecycle.addEventListener(Event::DEACTIVATE, this, &AndroidLifecycle::onDeactivate);
    lifecycle.addEventListener(Event::ACTIVATE, this, &AndroidLifecycle::onActivate);
    Stage::getInstance().addEventListener(KeyboardEvent::KEY_DOWN, this, &AndroidLifecycle::onKey);
}

void AndroidLifecycle::onDeactivate() {
    RuntimeUtil::GC();
    const IOSAccountModelLocator& account = IOSAccountModelLocator::getInstance();
    // Saves at the first deactivation only. A second one without an activation between them would
    // otherwise save the silent 1 and 1 as the player's choice.
    if (!savedSwitches_)
        savedSwitches_ = SoundSwitches{account.bg_sound_close, account.effect_sound_close};
    switchSound(1, 1);
    log("后台运行");
}

void AndroidLifecycle::onActivate() {
    // Taking the value also empties it, so an activation with nothing saved leaves the sound as it
    // is.
    if (const auto saved = std::exchange(savedSwitches_, std::nullopt))
        switchSound(saved->backgroundOff, saved->effectsOff);
    log("激活程序");
}

void AndroidLifecycle::onKey(KeyboardEvent& event) {
    // The flag is tested and set in one step, and only for the back key, so pressing it again
    // cannot open a second question.
    if (event.key != Qt::Key_Back || std::exchange(exitQuestionPending_, true))
        return;
    event.preventDefault();
    const auto onAnswer = [this](const CloseEvent& answer) {
        // Cleared on either answer, so that after a cancel the back key asks again.
        exitQuestionPending_ = false;
        if (answer.detail == Alert::OK)
            Lifecycle::getInstance().exit();
    };
    Alert::show("确定要退出么？", "", Alert::OK | Alert::CANCEL, {this, onAnswer});
}

} // namespace brisko
