/*
 * Shows the pub's offers under a counter with the time to the next refresh and a paid reset. One
 * notice from the server brings all of it, the time, the resets left, their price and the rows,
 * and showOffers() spreads it over the controls. A reset sends just a request after a
 * confirmation, and the rows change when a new notice arrives.
 */
#include "view/pub/PubPanel.h"

#include "components/figures/PriceTag.h"
#include "components/popUps/Confirm.h"
#include "framework/ui/controls/Alert.h"
#include "framework/ui/controls/TimerLabel.h"
#include "model/ApplicationCMD.h"
#include "net/PubMessages.h"
#include "view/pub/PubItemDetail.h"
#include "view/pub/PubItemRender.h"

namespace brisko {

void PubPanel::createChildren() {
    auto* counter = add<Group>({.frame = {8, 0}});
    counter->add(Theme::picture("Art('mallAssets/pubCounter.png')"));
    counter->add(Theme::label(tr("MallItem.nextGuests")), {.frame = {108, 18}});
    reflushLabel = counter->add<TimerLabel>({.name = "reflushLabel", .frame = {240, 18, 216}, .visible = false});
    Theme::apply(Theme::figure.rightAligned(), *reflushLabel);
    reflushLabel->setFormatMSCallback(&PubPanel::formatCountdown);
    reflushLabel->setAutoStart(true);
    resetTimes = counter->add(Theme::label({}, Theme::hint), {.name = "resetTimes", .frame = {108, 56, 200}});
    resetCost = counter->add<PriceTag>({.frame = {310, 52, 156}}, "pubItemPrice");
    resetCost->setHorizontalAlign(HAlign::Right);
    resetBtn = counter->add(Theme::smallButton(tr("MallItem.reset"), {this, &PubPanel::askToReset}),
                            {.name = "resetBtn", .frame = {478, 23}});
    // Stays disabled until a list tells how many resets are left, so the price in the question is
    // known by then.
    resetBtn->setEnabled(false);
    // Starts the list at 112, below the counter.
    addList(112)->rows<PubItemRender>();
    itemPubDetail = addPopUp<PubItemDetail>("itemPubDetail");
    mediator_.initialized(this);
}

// With 3,725,000 ms this gives 1 hour, 2 minutes and 5 seconds, each padded to two digits as 01,
// 02 and 05. Below an hour the hours are left out. They are not split into days, so longer waits
// count past 24. At zero or below the text is empty.
QString PubPanel::formatCountdown(int ms) {
    if (ms <= 0)
        return {};
    const auto part = [](int count, const char* unit) {
        return QString::number(count).rightJustified(2, '0') + tr(unit);
    };
    const int hours = ms / TimerLabel::ONE_HOUR;
    return (hours > 0 ? part(hours, "timeFormate.hour") : QString()) +
           part(ms % TimerLabel::ONE_HOUR / TimerLabel::ONE_MINUTE, "timeFormate.minute") +
           part(ms % TimerLabel::ONE_MINUTE / TimerLabel::ONE_SECOND, "timeFormate.second");
}

void PubPanel::clear() {
    // The rows stay, and the next list replaces them.
    itemPubDetail->hide();
}

BusInterests PubPanel::listResponderinterests() const {
    return {ApplicationCMD::GC_PUB_ITEM_LIST};
}

void PubPanel::handleResponder(const Notice& notice) {
    notice.on(ApplicationCMD::GC_PUB_ITEM_LIST, this, &PubPanel::showOffers);
}

void PubPanel::showOffers(int refreshMs, int resetsLeft, int resetCurrencyId, int resetPrice,
                          const List<PubItemInfo>& offers) {
    reflushLabel->setMs(refreshMs);
    reflushLabel->setVisible(true);
    resetBtn->setEnabled(resetsLeft > 0);
    resetTimes->setText(tr("MallItem.resetTimes", resetsLeft));
    resetCost->setPrice(resetCurrencyId, resetPrice);
    // Kept for the question in askToReset(), which has no access to the notice.
    reflushCost_ = resetPrice;
    itemList->setItems(offers);
}

void PubPanel::askToReset() {
    // The request goes out from the callback, so cancelling leaves the offers and the resets
    // untouched.
    confirm(tr("MallItem.resetAlert", reflushCost_), {}, Alert::RESET, Alert::CANCEL,
            [] { PubCGMessage::CG_PUB_RESET(); });
}

} // namespace brisko
