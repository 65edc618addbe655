/*
 * Builds the end-of-battle pop-up, fills it from a BattleSummary and carries out the button that
 * is tapped. addControls() has to run first, since the other methods use the controls it creates.
 * refresh() writes the texts, arranges the buttons and keeps the opponent and piece that
 * fightAgain() sends later; show1() then reveals it.
 */
#include "view/battle/ResultPopUp.h"

#include "components/popUps/CloseButton.h"
#include "framework/log/Logger.h"
#include "framework/mvc/EventBus.h"
#include "model/ApplicationCMD.h"
#include "model/ids/BattleTypes.h"
#include "model/locale/LocaleManager.h"
#include "net/ArenaMessages.h"
#include "net/TreasureMessages.h"
#include "services/sound/SoundManager.h"
#include "shell/GlobalTipsManager.h"
#include "view/battle/BattleArt.h"
#include "view/battle/Report.h"
#include "view/gameworld/GameworldScene.h"

namespace brisko {
namespace {

// A gain of 50 reads "+50", 0 stays "0", and a loss of 20 brings its own minus as "-20".
void showGain(Label& label, double gain) {
    label.setText(fillPlaceholders(gain > 0 ? "+{0}" : "{0}", {gain}));
    label.validateNow();
}

} // namespace

void ResultPopUp::addControls(const Places& at) {
    using Theme::button, Theme::Tint;
    constexpr Theme::TextStyle gain = Theme::figure.sized(28);
    const double middle = width() / 2;

    win = add(BattleArt::picture("victory.png"), {.name = "win", .frame = at.mark, .touchable = false});
    lose = add(BattleArt::picture("defeat.png"), {.name = "lose", .frame = at.mark, .touchable = false});
    // The paragraph fills the height between descriptionY and gainsY, so descriptionY must be the
    // smaller.
    txtDescription =
        add(Theme::paragraph({}, Theme::body.sized(24).centered().withOutline().withMarkup()),
            {.name = "txtDescription", .frame = {middle - 270, at.descriptionY, 540, at.gainsY - at.descriptionY}});

    auto* gains = add<HGroup>({.frame = {0, at.gainsY, width(), 48}}, 4, HAlign::Center, VAlign::Middle);
    gains->add(Theme::icon(Theme::Icon::Xp));
    txtXP = gains->add(Theme::label({}, gain), {.name = "txtXP"});
    gains->add<Component>({.frame = {0, 0, 48, 1}});
    gains->add(Theme::icon(Theme::Icon::Gold));
    txtMoney = gains->add(Theme::label({}, gain), {.name = "txtMoney"});

    // The x of 0 is provisional; placeButtons() sets the real one on every refresh.
    btnOK = add(button(tr("common.sure"), {this, &ResultPopUp::close}, Tint::Brass),
                {.name = "btnOK", .frame = {0, at.buttonsY}});
    btnFight = add(button(tr("battle.fightAgain"), {this, &ResultPopUp::fightAgain}, Tint::Red),
                   {.name = "btnFight", .frame = {middle - 220, at.buttonsY}});
    btnLineup = add(button(tr("battle.lineup"), {this, &ResultPopUp::showLineups}),
                    {.name = "btnLineup", .frame = {middle + 20, at.buttonsY}});
    add<CloseButton>({.name = "btnClose", .frame = {at.close.x(), at.close.y()}},
                     Theme::OnTap{this, &ResultPopUp::close});
}

void ResultPopUp::refresh(const BattleSummary& summary) {
    SoundManager::getInstance().playEffectSound("fightOver.mp3");
    // Hides both pictures first, as only the one that fits is shown again below. The call is
    // virtual, so a subclass can clear its own parts too.
    clear();
    (summary.isWin ? win : lose)->setVisible(true);
    txtDescription->setText(summary.description);
    showGain(*txtXP, summary.xp);
    showGain(*txtMoney, summary.money);
    placeButtons(summary);
    battleType_ = summary.sourceType;
    targetUserId_ = Long::hexToLong(summary.targetUserId);
    pieceId_ = summary.pieceId;
}

// Three layouts result: OK alone in the middle; OK in the rematch button's place beside the
// line-up; or rematch and line-up without OK. For a boss or a PLAIN battle offersRematch() is not
// even asked.
void ResultPopUp::placeButtons(const BattleSummary& summary) {
    const bool alone = summary.isBoss || summary.sourceType == BattleSource::PLAIN;
    const bool rematch = !alone && offersRematch(summary.sourceType);
    btnOK->setX(alone ? (width() - btnOK->width()) / 2 : btnFight->x());
    btnOK->setVisible(!rematch);
    btnFight->setVisible(rematch);
    btnLineup->setVisible(!alone);
}

void ResultPopUp::clear() {
    win->setVisible(false);
    lose->setVisible(false);
    for (Label* label : {txtDescription, txtXP, txtMoney})
        label->setText("");
}

void ResultPopUp::show1() {
    setVisible(true);
    GlobalTipsManager::container->showMask(true);
}

// Takes back the mask that show1() put up; the two have to stay paired.
void ResultPopUp::hide() {
    setVisible(false);
    GlobalTipsManager::container->showMask(false);
}

void ResultPopUp::close() {
    auto&& log = Logger::getLogger();
    // The victory picture doubles as the record of the outcome, so this test must come before
    // anything that calls clear().
    if (win->visible()) {
        EventBus::dispatch(ApplicationCMD::BOSS_REPORT_CLOSE);
        EventBus::dispatch(ApplicationCMD::REWARD_NEXT);
        log.info("任务BOSS战 战报查看结束");
        EventBus::dispatch(ApplicationCMD::RAID_BATTLE_CLOSE_REWARD);
        log.info("raid战 战报查看结束");
    }
    log.info("准备关闭战报");
    hide();
    log.info("已经关闭战报");
}

// Sends the challenge again with what refresh() kept; only plunder needs the piece. It goes to
// hide() rather than close(), so no reward events are dispatched even after a win.
void ResultPopUp::fightAgain() {
    if (battleType_ == BattleSource::ARENA)
        ArenaCGMessage::CG_ARENA_ATTACK(targetUserId_);
    else if (battleType_ == BattleSource::PLUNDER)
        TreasureCGMessage::CG_TREASURE_RAID(targetUserId_, pieceId_);
    hide();
}

void ResultPopUp::showLineups() {
    GlobalTipsManager::battleReport->show();
}

} // namespace brisko
