/*
 * Shows the month's calendar when the server sends it and sends the player's claim. The data comes
 * in over the bus, sets the current day for the rows and then fills the grid. Showing and hiding
 * affect just the sheet, so the scene stays in place while the screens change.
 */
#include "view/monthReward/MonthRewardPanel.h"

#include "components/Theme.h"
#include "model/ApplicationCMD.h"
#include "model/ids/MonthConfig.h"
#include "model/locale/LocaleManager.h"
#include "model/records/PlayerRecords.h"
#include "net/MonthprizeMessages.h"
#include "shell/ViewManager.h"
#include "view/monthReward/MonthRewardItemRender.h"

namespace brisko {

void MonthRewardPanel::createChildren() {
    move(14, 50);
    setActualSize(613, 790);
    // The panel sits at (14, 50), so the scene starts at (-14, -50) to reach the screen's corner.
    // This needs the move above to come first.
    add(Theme::screenBackground(Theme::Scene::NightHarbour), {.frame = {-x(), -y()}});
    sheet = add<Group>({.name = "sheet"});
    sheet->add(Theme::picture("Art('gameAssets/monthreward/sheet.png')"), {.name = "commonBg"});
    monthLable = sheet->add(Theme::label({}, Theme::inkHeading.sized(40).centered()),
                            {.name = "monthLable", .frame = {36, 84, 124}});
    mouthReward =
        sheet->add(Theme::grid(6, 17), {.name = "mouthReward", .frame = {30, 202}})->rows<MonthRewardItemRender>();
    sheet->add(Theme::button(tr("montheward.claim"), {this, &MonthRewardPanel::claim}, Theme::Tint::Brass),
               {.name = "getMonthBtn", .frame = {176, 682, 260, 76}});
    sheet->add<CloseButton>({.name = "btnClose1", .frame = {548, 16}}, Theme::OnTap{this, &MonthRewardPanel::onHide});
    mediator_.initialized(this);
}

void MonthRewardPanel::onShow() {
    sheet->setVisible(true);
}

void MonthRewardPanel::onHide() {
    sheet->setVisible(false);
    // Without this check, hiding the calendar on the way to another screen would send the player
    // home instead.
    if (ViewManager& views = ViewManager::getInstance(); views.currentView() == ViewType::MONTHREWARD)
        views.setCurrentView(ViewType::MAIN);
}

BusInterests MonthRewardPanel::listResponderinterests() const {
    return {ApplicationCMD::GC_MONTH_PRIZE_LIST};
}

void MonthRewardPanel::handleResponder(const Notice& notice) {
    notice.on(ApplicationCMD::GC_MONTH_PRIZE_LIST, this, &MonthRewardPanel::showMonth);
}

void MonthRewardPanel::showMonth(const Shared<MonthRewardData>& calendar) {
    // An empty notice leaves the calendar as it was, shown or hidden.
    if (!calendar)
        return;
    calendar_ = calendar;
    monthLable->setText(QString::number(calendar_->month) + tr("montheward.month"));
    // Has to precede the list, because each row compares its day with this value when it is drawn.
    MonthConfig::today = calendar_->today;
    mouthReward->setItems(calendar_->itemArr);
    // A list that comes just after a claim calls off the switch to the home screen, and no onShow() follows.
    sheet->setVisible(true);
}

void MonthRewardPanel::claim() {
    // Nothing is marked as claimed here. The sheet closes at once, and the mark appears when a
    // later list from the server reports the day as received.
    MonthprizeCGMessage::CG_MONTH_PRIZE_REQUEST();
    onHide();
}

} // namespace brisko
