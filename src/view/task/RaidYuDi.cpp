#include "view/task/RaidYuDi.h"

#include "model/locale/LocaleManager.h"
#include "shell/ViewManager.h"

namespace brisko {

RaidYuDi::RaidYuDi() : WordBanner("taskAssets/encounter", tr("RaidYuDi.stay"), tr("RaidYuDi.next")) {}

void RaidYuDi::show(int origin) {
    origin_ = origin;
    rewind();
    setVisible(true);
    play();
}

void RaidYuDi::onNext() {
    setVisible(false);
    if (origin_ == ViewType::TASK || origin_ == ViewType::ROB_TOMB || origin_ == ViewType::CLIMB)
        ViewManager::getInstance().setCurrentView(ViewType::RAID);
}

} // namespace brisko
