/*
 * Fills a row of the boss list from one record: finder, boss, state of the battle, date and award.
 * The state picks its text, emblem and colour from a table, and the award kind decides whether the
 * button is shown and enabled. The button has no action of its own; the click listener on the row
 * sends the request for the panel.
 */
#include "view/raid/RaidBossItemRender.h"

#include "components/Theme.h"
#include "model/ids/RaidTypes.h"
#include "model/locale/LocaleManager.h"
#include "model/records/AdventureRecords.h"
#include "net/PowerenemyMessages.h"
#include "shell/ViewManager.h"
#include "view/raid/RaidLayer.h"

#include <QDateTime>

namespace brisko {
namespace {

// What a battle state looks like in the row; the text is kept as a key and translated when drawn.
struct StateLook {
    const char* textKey;
    const char* emblem;
    Rgb color;
};

/// By `RaidState`.
constexpr StateLook STATE_LOOKS[] = {{"RaidLayer.bossing", "Art('raidAssets/state/fighting.png')", Theme::red},
                                     {"RaidLayer.bosswin", "Art('raidAssets/state/won.png')", Theme::green},
                                     {"RaidLayer.bosslose", "Art('raidAssets/state/lost.png')", Theme::mist}};

} // namespace

void RaidBossItemRender::createChildren() {
    setActualSize(Theme::rowWidth, 168);
    add(Theme::panel(Theme::Panel::Row), {.frame = {0, 0, width(), height()}});
    emblem = add(Theme::picture(), {.frame = {14, 14}});
    boss = add(Theme::label({}, Theme::heading.sized(28)), {.name = "boss", .frame = {166, 18, 440}});
    master = add(Theme::label(), {.name = "master", .frame = {166, 60, 440}});
    add(Theme::panel(Theme::Panel::Inset), {.frame = {164, 102, 300, 48}});
    state = add(Theme::label({}, Theme::figure.sized(24)), {.name = "state", .frame = {182, 110, 140}});
    add(Theme::icon(Theme::Icon::Time), {.frame = {340, 110, 32, 32}});
    datelabel = add(Theme::label(), {.name = "datelabel", .frame = {376, 111, 84}});
    pricebt =
        add(Theme::smallButton(tr("RaidLayer.award"), {}, Theme::Tint::Brass), {.name = "pricebt", .frame = {478, 96}});
    addEventListener(MouseEvent::CLICK, this, &RaidBossItemRender::openPanel);
}

void RaidBossItemRender::draw(const PowerEnemyInfo& powerEnemy) {
    master->setText(tr("RaidLayer.bossmaster", powerEnemy.finderName, powerEnemy.finderLevel));
    boss->setText(
        tr("RaidLayer.bossdetail", powerEnemy.bossName, bossLevelText(powerEnemy.bossLevel, powerEnemy.maxLevel)));
    drawState(powerEnemy.battleKind);
    // The time is in milliseconds since the epoch and is shown in local time without leading
    // zeros, so the ninth of March reads 3/9.
    datelabel->setText(QDateTime::fromMSecsSinceEpoch(qint64(powerEnemy.sendTime.value())).toString("M/d"));
    const bool claimable = powerEnemy.awardKind == RaidAward::CLAIMABLE;
    // An award that can't be claimed yet keeps its button, disabled. For kinds other than these
    // two the button disappears.
    pricebt->setVisible(claimable || powerEnemy.awardKind == RaidAward::UNAVAILABLE);
    pricebt->setEnabled(claimable);
}

void RaidBossItemRender::drawState(int battleKind) {
    // Keeps the index within the table. A kind of 7, for instance, borrows the emblem and colour
    // of LOST but gets an empty text, so that the row does not claim a defeat.
    const bool known = battleKind >= RaidState::FIGHTING && battleKind <= RaidState::LOST;
    const StateLook& look = STATE_LOOKS[known ? battleKind : RaidState::LOST];
    emblem->setSource(look.emblem);
    state->setText(known ? tr(look.textKey) : QString());
    state->setColor(look.color);
}

void RaidBossItemRender::openPanel() {
    // The record is looked up at the tap, so the request is for the boss the row holds then. The
    // current view goes along as the place to return to.
    PowerenemyCGMessage::CG_POWER_ENEMY_PANEL(data()->powerEnemyId, ViewManager::getInstance().currentView());
}

} // namespace brisko
