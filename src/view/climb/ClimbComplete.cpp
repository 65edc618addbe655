/*
 * Stores the stage to offer while the banner is hidden, and reveals it on play(). Going on first
 * requests that stage and then does all that staying does, so the reward queue moves on either
 * way.
 */
#include "view/climb/ClimbComplete.h"

#include "framework/mvc/EventBus.h"
#include "model/ApplicationCMD.h"
#include "model/locale/LocaleManager.h"
#include "net/ClimbMessages.h"

namespace brisko {

ClimbComplete::ClimbComplete() : WordBanner("taskAssets/climb/complete", tr("Climb.stay"), tr("Climb.nextStage")) {}

void ClimbComplete::show(int towerId, int questId) {
    rewind();
    towerId_ = towerId;
    questId_ = questId;
}

void ClimbComplete::play() {
    setVisible(true);
    stampWords();
}

void ClimbComplete::onStay() {
    setVisible(false);
    EventBus::dispatch(ApplicationCMD::REWARD_NEXT);
}

void ClimbComplete::onNext() {
    ClimbCGMessage::CG_ENTER_TOWER_QUEST(towerId_, questId_);
    onStay();
}

} // namespace brisko
