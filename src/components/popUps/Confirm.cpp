/*
 * Places a question in front of a callback, which runs only on the agreeing answer; any other
 * answer ends without a call.
 */
#include "components/popUps/Confirm.h"

#include "framework/ui/controls/Alert.h"
#include "model/locale/LocaleManager.h"
#include "model/player/PlayerModelLocator.h"
#include "model/records/PlayerRecords.h"

namespace brisko {

void confirm(const QString& text, const QString& title, unsigned agree, unsigned decline, const Callback<>& goAhead) {
    // Captures copies, since the answer can come after confirm has returned and its reference
    // parameters are gone.
    const auto onAnswer = [agree, goAhead](const CloseEvent& answer) {
        if (answer.detail == agree)
            goAhead();
    };
    Alert::show(text, title, agree | decline, {unowned, onAnswer});
}

void confirmPurchase(const Callback<>& buy) {
    confirm(tr("AlertInfo.buyAlert"), tr("AlertInfo.beSureToBuy"), Alert::BESURETOBUY, Alert::THINKABOUT, buy);
}

void confirmIfProtected(const QString& text, const QString& title, const Callback<>& attack) {
    const Shared<UserInfo> user = PlayerModelLocator::getInstance().userInfo;
    // With no user loaded, or with ifAvoidWar at zero, the attack runs at once and no alert
    // appears.
    if (user && user->ifAvoidWar.get() != 0)
        confirm(text, title, Alert::GOAHEAD, Alert::CANCEL, attack);
    else
        attack();
}

} // namespace brisko
