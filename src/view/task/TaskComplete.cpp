/*
 * Keeps two pairs of city and mission ids from show, and sends one of them as a request when the
 * player picks a button: staying sends the first pair, going on the second.
 */
#include "view/task/TaskComplete.h"

#include "model/locale/LocaleManager.h"
#include "net/QuestMessages.h"

namespace brisko {

TaskComplete::TaskComplete()
    : WordBanner("taskAssets/taskcomplete", tr("TaskComplete.stay"), tr("TaskComplete.next")) {}

void TaskComplete::show(int resCityId, int resMissionId, int nextCityId, int nextMissionId, int needCity) {
    rewind();
    setVisible(true);
    resCityId_ = resCityId;
    resMissionId_ = resMissionId;
    nextCityId_ = nextCityId;
    nextMissionId_ = nextMissionId;
    needCity_ = needCity;
}

// Both requests carry the same ids; needCity_ only chooses between them.
void TaskComplete::onStay() {
    if (needCity_ == 1)
        QuestCGMessage::CG_CITY_MISSION_DETAIL_NEW(resCityId_, resMissionId_);
    else
        QuestCGMessage::CG_MISSION_DETAIL_NEW(resCityId_, resMissionId_);
    setVisible(false);
}

void TaskComplete::onNext() {
    QuestCGMessage::CG_MISSION_DETAIL_NEW(nextCityId_, nextMissionId_);
    setVisible(false);
}

} // namespace brisko
