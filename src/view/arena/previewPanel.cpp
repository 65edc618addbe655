/*
 * Shows what a fight against one opponent would bring and starts it on demand. refresh() drops the
 * old target, requests the preview and opens the panel with the mask; the reply then fills the
 * texts and sets the target, which enables the fight button. Fighting and closing both end in
 * hide(), so the mask goes with the panel. The target is the state that ties these steps together.
 */
#include "view/arena/previewPanel.h"

#include "components/Theme.h"
#include "model/ApplicationCMD.h"
#include "model/locale/LocaleManager.h"
#include "net/ArenaMessages.h"
#include "view/arena/ArenaLayer.h"

namespace brisko {
namespace {

// Positions inside an outcome box, not on the panel: both boxes use the same three, so victory and
// defeat line up. A box lies at y = 530, which puts the experience icon at 530 + 72 = 602.
constexpr Box CAPTION{100, 16, 150};
constexpr double EXP_LINE = 72;
constexpr double MONEY_LINE = 124;

// Adds an icon with its amount beside it and returns the label for showPreview() to fill. The text
// sits 3 lower than the icon: 75 for the experience line, 127 for the money line.
Label* addGain(Group& outcome, const char* name, Theme::Icon icon, double y) {
    outcome.add(Theme::icon(icon), {.frame = {28, y}});
    return outcome.add(Theme::label({}, Theme::figure.sized(26)), {.name = name, .frame = {80, y + 3, 180}});
}

} // namespace

void previewPanel::createChildren() {
    constexpr auto nameStyle = Theme::heading.centered();
    // Shared by both close buttons, so they behave alike.
    const Theme::OnTap onClose{this, &previewPanel::close};

    constexpr Box window{0, 22, 625, 808};
    setActualSize(625, 841);
    add(Theme::panel(Theme::Panel::Dialog), {.name = "window", .frame = window});
    add(Theme::dialogRule(window), {.name = "titleRule"});
    add(Theme::dialogTitle(tr("Arena.preview"), window), {.name = "title"});
    // The duel begins under the title's rule, and the names lie on its plates.
    constexpr double duelTop = window.y + PopUpFrame::CONTENT_TOP;
    add(Theme::picture("Art('arenaAssets/duel.png')"), {.frame = {28, duelTop}});
    // Both names hang 301 below the top of the picture and move with it when the window or
    // CONTENT_TOP changes. The text and boxes further down have fixed positions and would have to
    // be moved by hand.
    txtAttackName = add(Theme::label({}, nameStyle), {.name = "txtAttackName", .frame = {48, duelTop + 301, 236}});
    txtBeatenName = add(Theme::label({}, nameStyle), {.name = "txtBeatenName", .frame = {341, duelTop + 301, 236}});
    txtInfo = add(Theme::paragraph({}, Theme::body.centered()), {.name = "txtInfo", .frame = {36, 454, 553, 68}});

    // The boxes start at 530, 8 below the end of txtInfo at 454 + 68 = 522.
    Group* preview = addOutcome("preview", "Art('arenaAssets/victory.png')", 28);
    preview->add(Theme::label(tr("Arena.victory"), Theme::heading), {.name = "txtVictory", .frame = CAPTION});
    victoryexp = addGain(*preview, "victoryexp", Theme::Icon::Xp, EXP_LINE);
    victorymoney = addGain(*preview, "victorymoney", Theme::Icon::Gold, MONEY_LINE);

    Group* preview2 = addOutcome("preview2", "Art('arenaAssets/defeat.png')", 319);
    preview2->add(Theme::label(tr("Arena.failure"), Theme::heading), {.name = "txtFailure", .frame = CAPTION});
    failureExp = addGain(*preview2, "failureExp", Theme::Icon::Xp, EXP_LINE);
    failureMoney = addGain(*preview2, "failureMoney", Theme::Icon::Gold, MONEY_LINE);

    btnBattle2 = add(Theme::button(tr("Arena.fight"), {this, &previewPanel::startBattle}, Theme::Tint::Red),
                     {.name = "btnBattle2", .frame = {92, 730}});
    add(Theme::button(tr("Arena.close"), onClose), {.name = "btnClose2", .frame = {333, 730}});
    add<CloseButton>({.name = "btnClose1", .frame = {563, 34}}, onClose);
    // Comes last because a reply writes to the labels and the fight button created above.
    mediator_.initialized(this);
}

Group* previewPanel::addOutcome(const char* name, const char* picture, double x) {
    auto* outcome = add<Group>({.name = name, .frame = {x, 530}});
    outcome->add(Theme::picture(picture));
    return outcome;
}

void previewPanel::refresh(Long userId) {
    // Before the request, so the fight button is already disabled when the panel appears and
    // cannot act on the previous opponent.
    setTarget({});
    ArenaCGMessage::CG_ARENA_VIEW(userId);
    setVisible(true);
    ArenaLayer::instance().showMask(true);
}

// Empties the texts only. The target may stay, since refresh() drops it before the panel is shown
// again.
void previewPanel::clear() {
    for (Label* label : {txtAttackName, txtBeatenName, txtInfo, victoryexp, victorymoney, failureExp, failureMoney})
        label->setText({});
}

BusInterests previewPanel::listResponderinterests() const {
    return {ApplicationCMD::GC_ARENA_VIEW};
}

void previewPanel::handleResponder(const Notice& notice) {
    notice.on(ApplicationCMD::GC_ARENA_VIEW, this, &previewPanel::showPreview);
}

// The parameters follow the order of the notice's values: the gains of a victory, then the text,
// then those of a defeat.
void previewPanel::showPreview(Long /*challengerId*/, const QString& challengerName, Long targetId,
                               const QString& targetName, int winExp, int winMoney, const QString& info, int loseExp,
                               int loseMoney) {
    // The target comes from the same reply as the names, so the button attacks the player on
    // display, whichever row was tapped last.
    setTarget(targetId);
    txtAttackName->setText(challengerName);
    txtBeatenName->setText(targetName);
    txtInfo->setText(info);
    victoryexp->setText(QString::number(winExp));
    victorymoney->setText(QString::number(winMoney));
    failureExp->setText(QString::number(loseExp));
    failureMoney->setText(QString::number(loseMoney));
}

// The one place that changes the target, which keeps the button enabled exactly when there is
// someone to attack. It needs the button, so createChildren() must have run.
void previewPanel::setTarget(std::optional<Long> userId) {
    targetUserId = userId;
    btnBattle2->setEnabled(userId.has_value());
}

void previewPanel::startBattle() {
    if (!targetUserId)
        return;
    ArenaCGMessage::CG_ARENA_ATTACK(*targetUserId);
    // Unlike close(), this leaves the texts in place; they are overwritten by the next reply.
    hide();
}

void previewPanel::close() {
    clear();
    hide();
}

// Panel and mask are switched together here, as the counterpart to refresh(); hiding the panel
// alone would leave the mask over the arena.
void previewPanel::hide() {
    setVisible(false);
    ArenaLayer::instance().showMask(false);
}

} // namespace brisko
