/*
 * Shows the prizes of a login campaign when the server sends them. showPrizes fills the texts,
 * hands the prizes to the grid and makes the panel visible, while renderPrize gives each row the
 * campaign's id for its claim. Claims are sent by the rows themselves; the panel hears of a
 * success only to announce it.
 */
#include "view/gameUi/LoginRewardPanel.h"

#include "components/Theme.h"
#include "framework/ui/controls/Alert.h"
#include "model/ApplicationCMD.h"
#include "model/locale/LocaleManager.h"
#include "view/gameUi/LoginRewardItemRender.h"

#include <QDateTime>

namespace brisko {
namespace {

/// The day, in local time, of "2024-01-31" or "2024/1/31", with or without a time after it.
QDate dateOf(QString text) {
    // The ISO format wants two digits for month and day. "2024/1/31 08:00:00" becomes "2024-1-31
    // 08:00:00", fails there, and is read by the second pattern from the part before the space.
    text.replace(u'/', u'-');
    const QDateTime moment = QDateTime::fromString(text, Qt::ISODate);
    // A time that carries an offset can change the day: "2024-01-31T20:00:00Z" is 1 February at
    // eight hours ahead of UTC. The second pattern takes the day as written.
    return moment.isValid() ? moment.toLocalTime().date() : QDate::fromString(text.section(u' ', 0, 0), u"yyyy-M-d");
}

QString periodOf(QDate start, QDate end) {
    // If either date can't be read, the whole period stays blank rather than showing half of it.
    if (!start.isValid() || !end.isValid())
        return "";
    return tr("loginReward.time", start.year(), start.month(), start.day(), end.year(), end.month(), end.day());
}

void announceReward() {
    Alert::show(tr("loginReward.rewardTips"), tr("loginReward.rewardTitle"));
}

} // namespace

void LoginRewardPanel::createChildren() {
    auto* frame = add(Theme::popUp(tr("loginReward.title"), {604, 700}, {this, &LoginRewardPanel::onHide}));
    frame->add(Theme::picture("Art('gameAssets/panel/main/loginReward.png')"), {.frame = {28, 80}});
    auto* texts = frame->add<Group>({.frame = {186, 92}});
    loginInfo = texts->add(Theme::label({}, Theme::figure.sized(24)), {.name = "loginInfo", .frame = {0, 4, 386}});
    activityDesc =
        texts->add(Theme::paragraph({}, Theme::body.sized(20)), {.name = "activityDesc", .frame = {0, 46, 380, 64}});
    activityTime = texts->add(Theme::label({}, Theme::hint), {.name = "activityTime", .frame = {0, 120, 388}});
    rewardGroup = frame->add<AdvanceScroller>({.frame = {34, 278, 540, 390}})
                      ->add(Theme::grid(4), {.name = "rewardGroup"})
                      ->rows<LoginRewardItemRender>()
                      ->onRender(this, &LoginRewardPanel::renderPrize);

    // From here on a notice may arrive, and showPrizes writes straight to the labels and the grid,
    // so they have to exist by now.
    mediator_.initialized(this);
}

BusInterests LoginRewardPanel::listResponderinterests() const {
    return {ApplicationCMD::GC_CONTINUOUSLY_PRIZE_LIST, ApplicationCMD::GC_CONTINUOUSLY_PRIZE_GET_SUCCESS};
}

void LoginRewardPanel::handleResponder(const Notice& notice) {
    notice.on(ApplicationCMD::GC_CONTINUOUSLY_PRIZE_LIST, this, &LoginRewardPanel::showPrizes);
    // The row marked itself as claimed when it was tapped, so a success needs no redraw here.
    notice.on(ApplicationCMD::GC_CONTINUOUSLY_PRIZE_GET_SUCCESS, announceReward);
}

void LoginRewardPanel::showPrizes(int campaign, const QString&, const QString& start, const QString& end,
                                  int firstFigure, int secondFigure,
                                  const List<ContinuouslyPrizeItemInfoData>& prizes) {
    // Must come before setItems: rows drawn from the new list copy this id, and with the old one
    // their claims would name the previous campaign.
    prizeID = campaign;
    activityTime->setText(periodOf(dateOf(start), dateOf(end)));
    activityDesc->setText(tr("loginReward.desc"));
    loginInfo->setText(tr("loginReward.haveLogin", firstFigure, secondFigure));
    rewardGroup->setItems(prizes);
    // The panel appears last, with its texts and prizes already set. Each prize list that arrives
    // opens it, even after the player has closed it.
    setVisible(true);
}

void LoginRewardPanel::renderPrize(LoginRewardItemRender& row) {
    row.prizeID = prizeID;
}

} // namespace brisko
