/*
 * Shows an alert with two buttons and runs a callback only if the agreeing one was chosen.
 */
#include "components/Confirm.h"

#include "framework/ui/controls/Alert.h"
#include "model/locale/LocaleManager.h"

namespace brisko {

void confirm(const QString& text, const QString& title, unsigned agree, unsigned decline, const Callback<>& goAhead) {
    // Captured by value, because the answer comes after confirm has returned.
    const auto onAnswer = [agree, goAhead](const CloseEvent& answer) {
        if (answer.detail == agree)
            goAhead();
    };
    Alert::show(text, title, agree | decline, {unowned, onAnswer});
}

void confirmPurchase(const Callback<>& buy) {
    confirm(tr("AlertInfo.buyAlert"), tr("AlertInfo.beSureToBuy"), Alert::BESURETOBUY, Alert::THINKABOUT, buy);
}

} // namespace brisko
