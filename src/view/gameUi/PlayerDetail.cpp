/*
 * Shows the player's figures and the countdowns to their recovery in a pop-up. The two are kept up
 * to date separately: drawFigures follows the bound user data, while update restarts the
 * countdowns when the panel opens or a new delay time arrives. Countdowns are set going by update
 * and halted by stopTimer, which hide calls before the panel disappears.
 */
#include "view/gameUi/PlayerDetail.h"

#include "components/Theme.h"
#include "components/figures/PlayerInfoFace.h"
#include "framework/ui/controls/TimerLabel.h"
#include "model/ApplicationCMD.h"
#include "model/locale/LocaleManager.h"
#include "model/player/PlayerModelLocator.h"
#include "model/records/PlayerRecords.h"
#include "view/gameUi/Countdowns.h"

namespace brisko {
namespace {

using Figure = RecoveryCountdowns::Figure;

/// A well with an icon and a caption at its left.
Group* addSection(Group& frame, const Box& box, Theme::Icon icon, const QString& caption) {
    auto* section = frame.add<Group>({.frame = box});
    // Children are placed relative to the section, so the well starts at 0, 0 and takes just the
    // width and height from the box.
    section->add(Theme::panel(Theme::Panel::Inset), {.frame = {0, 0, box.width, box.height}});
    section->add(Theme::icon(icon), {.frame = {14, 14}});
    section->add(Theme::label(caption, Theme::heading.sized(24)), {.frame = {58, 14}});
    return section;
}

// Right-aligned from 108 to 254, which leaves 11 units free at the edge of a well 265 wide.
Label* addAmount(Group& section, const char* name) {
    return section.add(Theme::label({}, Theme::figure.rightAligned()), {.name = name, .frame = {108, 16, 146}});
}

// Ends at 18 + 160 = 178, just before the countdowns, which start at 186 in the same well.
Label* addPoints(Group& section, const char* name) {
    return section.add(Theme::label({}, Theme::figure.sized(24)), {.name = name, .frame = {18, 58, 160}});
}

} // namespace

void PlayerDetail::createChildren() {
    // Takes back the offset in FRAME: with this group placed at 8, 10, the pop-up at -8, -10
    // starts at the parent's own corner.
    auto* frame = add(Theme::popUp(tr("playerDetail.title"), {600, 690}, {this, &PlayerDetail::hide}),
                      {.frame = {-FRAME.x, -FRAME.y}});
    frame->add(Theme::picture("Art('gameAssets/panel/main/captain.png')"), {.frame = {28, 80}});
    roleName = frame->add(Theme::label({}, Theme::heading.sized(30)), {.name = "roleName", .frame = {196, 92, 376}});
    frame->add(Theme::icon(Theme::Icon::Level), {.frame = {198, 146}});
    level = frame->add(Theme::label(), {.name = "level", .frame = {244, 148, 320}});
    frame->add(Theme::icon(Theme::Icon::Xp), {.frame = {198, 192}});
    exp = frame->add(Theme::label(), {.name = "exp", .frame = {244, 194, 320}});

    gold = addAmount(*addSection(*frame, {30, 254, 265, 68}, Theme::Icon::Gold, tr("playerDetail.gold")), "gold");
    diamond = addAmount(*addSection(*frame, {305, 254, 265, 68}, Theme::Icon::Diamond, tr("playerDetail.diamond")),
                        "diamond");

    Group* section = addSection(*frame, {30, 334, 540, 110}, Theme::Icon::Vim, tr("playerDetail.vim"));
    vimPoints = addPoints(*section, "vimPoints");
    vim = section->add<RecoveryCountdowns>({.frame = {186, 19}}, Figure::Vim);

    section = addSection(*frame, {30, 456, 540, 110}, Theme::Icon::Kill, tr("playerDetail.kill"));
    killPoints = addPoints(*section, "killPoints");
    kill = section->add<RecoveryCountdowns>({.frame = {186, 19}}, Figure::Kill);

    section = addSection(*frame, {30, 578, 540, 68}, Theme::Icon::Armor, tr("playerDetail.protection"));
    protection = section->add<CountdownLine>({.frame = {186, 16}}, "avoidWar", tr("playerDetail.timeLeft"));

    mediator_.initialized(this);
    // Bound after the labels are made, because drawFigures writes to them without testing for
    // null.
    PlayerModelLocator::getInstance().userInfo.bind({this, &PlayerDetail::drawFigures});
}

BusInterests PlayerDetail::listResponderinterests() const {
    return {ApplicationCMD::PLAYER_DETAIL, ApplicationCMD::USER_DELAY_TIME_UPDATE};
}

void PlayerDetail::handleResponder(const Notice& notice) {
    notice.on(ApplicationCMD::PLAYER_DETAIL, this, &PlayerDetail::open);
    notice.on(ApplicationCMD::USER_DELAY_TIME_UPDATE, this, &PlayerDetail::onTimeUpdate);
}

// Refreshes before showing, so the countdowns are current when the panel appears.
void PlayerDetail::open() {
    update();
    setVisible(true);
}

// A hidden panel ignores the notice. Nothing is lost by that, since open calls update itself.
void PlayerDetail::onTimeUpdate() {
    if (visible())
        update();
}

// Sets all three countdowns to the present state; for protection the second argument is the text
// for when the time is over. It needs createChildren to have run.
void PlayerDetail::update() {
    vim->refresh();
    kill->refresh();
    protection->run(remainingProtection(), tr("playerDetail.timeOver"));
}

// The countdowns are stopped first so that they do not run on behind a hidden panel; the next open
// starts them through update.
void PlayerDetail::hide() {
    stopTimer();
    setVisible(false);
}

void PlayerDetail::stopTimer() {
    vim->stop();
    kill->stop();
    protection->timer->stop();
}

void PlayerDetail::drawFigures() {
    const Shared<UserInfo> user = PlayerModelLocator::getInstance().userInfo;
    // Without a user the labels keep the text they had.
    if (!user)
        return;
    // Passes this same method as the callback, so a change in a watched figure redraws the panel
    // even when the user object stays the same.
    watchFigures(*user, {this, &PlayerDetail::drawFigures});
    roleName->setText(user->roleName);
    level->setText(tr("playerDetail.level", user->level));
    exp->setText(tr("playerDetail.exp", user->curExp, user->maxExp));
    gold->setText(QString::number(user->gold.get()));
    diamond->setText(QString::number(user->diamond.get()));
    vimPoints->setText(tr("playerDetail.points", user->curVim, user->maxVim));
    killPoints->setText(tr("playerDetail.points", user->curKill, user->maxKill));
}

} // namespace brisko
