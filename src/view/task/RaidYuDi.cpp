/*
 * Plays the banner for a raid boss and, on the next button, opens the raid screen through the
 * entry method that matches the origin kept by show.
 */
#include "view/task/RaidYuDi.h"

#include "model/locale/LocaleManager.h"
#include "shell/ViewManager.h"
#include "view/raid/RaidLayer.h"

namespace brisko {
namespace {

RaidLayer& switchToRaid() {
    ViewManager::getInstance().setCurrentView(ViewType::RAID);
    return RaidLayer::instance();
}

} // namespace

RaidYuDi::RaidYuDi() : WordBanner("taskAssets/encounter", tr("RaidYuDi.stay"), tr("RaidYuDi.next")) {}

void RaidYuDi::show(int origin) {
    origin_ = origin;
    rewind();
    setVisible(true);
    play();
}

void RaidYuDi::onNext() {
    // An origin other than the three below just hides the banner.
    setVisible(false);
    switch (origin_) {
    case ViewType::TASK: return switchToRaid().onshowfromtasklayer();
    case ViewType::ROB_TOMB: return switchToRaid().onshowfromtomblayer();
    case ViewType::CLIMB: return switchToRaid().onshowfromclimblayer();
    }
}

} // namespace brisko
