/*
 * Feeds cards to a target card in two steps: choosing the target, then choosing sacrifices and
 * committing. target_, selecttype_ and sacrifice_ hold the progress, and showStep derives from
 * them what is visible, so a change to one of them has to be followed by showStep. Requests go out
 * through SetTarget and requestFeeding; the answers come back through handleResponder, which fills
 * the target slot and the figures. After a commit, playResult plays the animation and starts over
 * with the same target.
 */
#include "view/enhance/EnhanceLayer.h"

#include "components/cards/CardArt.h"
#include "model/ApplicationCMD.h"
#include "model/ids/CardTypes.h"
#include "model/locale/LocaleManager.h"
#include "net/CardMessages.h"
#include "shell/AppLoader.h"
#include "shell/ViewManager.h"
#include "view/cards/CardInfo.h"
#include "view/cardupgrade/CardUpgradeLayer.h"
#include "view/cardupgrade/CardUpgradeToolBar.h"
#include "view/cardupgrade/FeeBar.h"
#include "view/cardupgrade/UpgradeKit.h"
#include "view/enhance/EnhanceCardAni2.h"
#include "view/enhance/EnhanceCardCheckboxBag.h"
#include "view/enhance/EnhanceCardRadioBag.h"

namespace brisko {

using namespace UpgradeKit;

void EnhanceLayer::createChildren() {
    add(Theme::screenBackground(artKey("forge.jpg")));
    toolbargroup = add(CardUpgradeToolBar::create({this, &EnhanceLayer::onTab}),
                       {.name = "toolbargroup", .frame = Theme::topTitleArea});
    auto* tips = add<Group>({.name = "tips", .frame = {40, 106}});
    tips->add(picture("hint.png"));
    tipscontent = tips->add(Theme::label({}, Theme::heading.sized(24).centered()),
                            {.name = "tipscontent", .frame = {50, 7, 460}});
    createKindButtons();
    createPreview();
    // The pickers and the info panel are added after the preview so that they lie in front of it.
    // The info panel is last because it also opens over a picker's row.
    TargetBag = add<EnhanceCardRadioBag>({.name = "TargetBag", .visible = false});
    SacrificeBag = add<EnhanceCardCheckboxBag>({.name = "SacrificeBag", .visible = false});
    infopanel = add<CardInfoNew>({.name = "infopanel", .visible = false});
    // Comes last: the handlers of incoming notices use the labels, slots and panels above without
    // a null check.
    mediator_.initialized(this);
}

void EnhanceLayer::createKindButtons() {
    selectCard = add<Group>({.name = "selectCard", .frame = {24, 180}});
    const auto button = [this](const QString& art, int kind) {
        // kind is captured by value, since the tap comes after this function has returned.
        return Theme::pictureButton(artKey("choose/" + art), {this, [this, kind] { openTargetPicker(kind); }});
    };
    selectCard->add(button("hero.png", ListKind::HEROES), {.name = "selectherobt", .frame = {0, 0}});
    selectCard->add(button("weapon.png", EquipType::WEAPON), {.name = "selectweaponbt", .frame = {304, 0}});
    selectCard->add(button("armor.png", EquipType::ARMOR), {.name = "selectamrorbt", .frame = {0, 336}});
    selectCard->add(button("horse.png", EquipType::HORSE), {.name = "selecthorsebt", .frame = {304, 336}});
}

void EnhanceLayer::createPreview() {
    preview = add<Group>({.name = "preview", .visible = false});
    preview->add(picture("targetSlot.png"), {.frame = {18, 170}});
    targetpic = preview->add(face({this, &EnhanceLayer::openTargetInfo}), {.name = "targetpic", .frame = {18, 170}});
    preview->add(Theme::pictureButton(artKey("sacrificeSlot.png"), {this, &EnhanceLayer::openSacrificePicker}),
                 {.name = "sacrificebg", .frame = {342, 170}});
    // The pile overlaps the button at 342, 170, so it lets touches through; otherwise a tap on it
    // would not open the sacrifice picker again.
    sacrificePile = preview->add(picture("sacrifices.png"), {.frame = {352, 186}, .touchable = false});
    sacrificetxt =
        preview->add(Theme::label({}, Theme::title.sized(26)), {.name = "sacrificetxt", .frame = {362, 472, 240}});
    preview->add(picture("feedArrow.png"), {.frame = {284, 298}, .touchable = false});

    // Stays hidden until showSacrificeKind has a kind with a name to show.
    sacrificeKind = preview->add<Group>({.frame = {16, 562}, .visible = false});
    sacrificeKind->add(Theme::panel(Theme::Panel::Paper), {.frame = {0, 0, 608, 78}});
    sacrificeType = sacrificeKind->add(Theme::label({}, Theme::inkHeading.centered()),
                                       {.name = "sacrificeType", .frame = {12, 22, 130}});
    sacrificeInfo = sacrificeKind->add(Theme::paragraph({}, Theme::ink.withMarkup()),
                                       {.name = "sacrificeInfo", .frame = {150, 24, 444, 52}});

    // Holds the experience row and the fee together so that showStep can hide both with one call
    // while no sacrifices are chosen.
    figures = preview->add<Group>();
    auto* experience = figures->add<Group>({.frame = {16, 648}});
    experience->add(Theme::panel(Theme::Panel::Row), {.frame = {0, 0, 608, 56}});
    experience->add(Theme::label(tr("EnhanceLayer.needExp")), {.frame = {20, 13}});
    // The two halves of the row are 292 apart: captions at 20 and 312, figures at 162 and 454.
    // This figure ends at 162 + 146 = 308, just short of the second caption.
    needexp = experience->add(Theme::label({}, Theme::figure), {.name = "needexp", .frame = {162, 13, 146}});
    experience->add(Theme::label(tr("EnhanceLayer.offerExp")), {.frame = {312, 13}});
    offerexp = experience->add(Theme::label({}, Theme::figure.colored(Theme::green)),
                               {.name = "offerexp", .frame = {454, 13, 146}});
    cost = figures->add<FeeBar>({.frame = feeArea});

    preview->add(Theme::button(tr("EnhanceLayer.reset"), {this, &EnhanceLayer::resetenhance}),
                 {.name = "resetbutton", .frame = {90, commitButtonArea.y}});
    // Sends the same request as the preview, but with COMMIT. showStep enables the button only
    // once there is a list of sacrifices.
    okbutton = preview->add(
        Theme::button(tr("EnhanceLayer.ok"), {this, [this] { requestFeeding(COMMIT); }}, Theme::Tint::Brass),
        {.name = "okbutton", .frame = {350, commitButtonArea.y}});
}

void EnhanceLayer::creationCompleteHandler() {
    // The returned reference is dropped; the call merely asks for the animation before playResult
    // needs it.
    ani();
}

EnhanceCardAni2& EnhanceLayer::ani() {
    return *AppLoader::animationIn<EnhanceCardAni2>(AppLoader::getInstance().con2);
}

void EnhanceLayer::onShow() {
    selectTool();
    showSacrificeKind(0);
    // Reading the flag also clears it, so an entrance counts for one showing. Without one, the
    // screen starts at the choice of a target.
    if (!std::exchange(entrance_, false))
        return resetenhance();
    // The target given to setEntrance is kept and queried again. closePanels then hides the info
    // panel, because showCard hands the answer to an open panel instead of the target slot.
    SetTarget(target_);
    sacrifice_.reset();
    closePanels();
    showStep();
}

// Has to run before onShow, which resets the target unless the flag is set.
void EnhanceLayer::setEntrance(Long cardId) {
    entrance_ = true;
    CG_MAIN_CARD_SACRIFICE_GUIDE();
    SetTarget(cardId);
}

void EnhanceLayer::SetTarget(Long cardId) {
    target_ = cardId;
    if (!target_.isNone())
        CG_QUERY_CARD_ENTITY({target_});
    showStep();
}

// Any list, even an empty one, counts as a choice: it is sent for a preview and turns the figures
// on. Passing no list sends nothing and hides them.
void EnhanceLayer::SetSacrifice(const std::optional<List<Long>>& cardIds) {
    sacrifice_ = cardIds;
    requestFeeding(PREVIEW);
    showStep();
}

void EnhanceLayer::resetenhance() {
    target_ = {};
    selecttype_ = ListKind::NONE;
    sacrifice_.reset();
    tipscontent->setText(tr("EnhanceLayer.tipscard"));
    closePanels();
    showStep();
}

void EnhanceLayer::closePanels() {
    TargetBag->clear();
    SacrificeBag->clear();
    infopanel->clear();
    TargetBag->setVisible(false);
    SacrificeBag->setVisible(false);
    infopanel->setVisible(false);
}

// Example: after SetTarget(7) on a freshly reset screen, the kind buttons give way to the preview,
// the target picture stays hidden as selecttype_ is still NONE, and ok is disabled. The card's
// answer then reveals the picture. SetSacrifice with three ids shows the pile, a count of 3 and
// the figures, and enables ok.
void EnhanceLayer::showStep() {
    const bool ready = sacrifice_.has_value();
    selectCard->setVisible(target_.isNone());
    preview->setVisible(!target_.isNone());
    targetpic->setVisible(selecttype_ != ListKind::NONE); // Until then it still shows the last target.
    sacrificePile->setVisible(ready);
    sacrificetxt->setText(ready ? tr("EnhanceLayer.sacrificeCount", sacrifice_->size())
                                : tr("EnhanceLayer.addSacrifices"));
    figures->setVisible(ready);
    okbutton->setEnabled(ready);
}

void EnhanceLayer::selectTool(int index) {
    toolbargroup->select(index);
}

// This screen's own tab needs no action. For another tab the view is switched and the same index
// is handed on, so the choice made here carries over.
void EnhanceLayer::onTab(int index) {
    if (CardUpgradeToolBar::toolbararr[index] == CardUpgradeToolBar::ENHANCE)
        return;
    ViewManager& views = ViewManager::getInstance();
    views.setCurrentView(ViewType::CARDUPGRADE);
    views.getView<CardUpgradeLayer>(ViewType::CARDUPGRADE)->selectTool(index);
}

void EnhanceLayer::openTargetPicker(int kind) {
    TargetBag->show(kind);
    TargetBag->setVisible(true);
}

void EnhanceLayer::chooseTargetRow(int index) {
    TargetBag->chooseRow(index);
}

void EnhanceLayer::toggleSacrificeRow(int index) {
    SacrificeBag->toggleRow(index);
}

void EnhanceLayer::openRowInfo(Long cardId, int state, int rowIndex) {
    infopanel->showBagInfo(cardId, state, rowIndex);
    infopanel->setVisible(true);
}

void EnhanceLayer::openTargetInfo() {
    if (target_.isNone())
        return;
    infopanel->showID(target_, CardInfo::ENHANCE_TARGET);
    infopanel->setVisible(true);
}

// Needs a target, as the picker is opened for its id. selecttype_ is still NONE if the target's
// card has not arrived yet.
void EnhanceLayer::openSacrificePicker() {
    if (!target_.isNone())
        SacrificeBag->show(target_, selecttype_);
}

// Carries both the preview and the real feeding, told apart by commit alone. It does nothing while
// the target or the list is missing, so SetSacrifice can call it unchecked.
void EnhanceLayer::requestFeeding(int commit) {
    if (!target_.isNone() && sacrifice_)
        CG_CARD_SACRIFICE(target_, *sacrifice_, commit);
}

BusInterests EnhanceLayer::listResponderinterests() const {
    return {ApplicationCMD::GC_CARD_ENTITY_CLIENT_INFO, ApplicationCMD::GC_CARD_SACRIFICE_RESPONSE,
            ApplicationCMD::GC_CARD_SACRIFICE_PROCESS};
}

void EnhanceLayer::handleResponder(const Notice& notice) {
    // Handled before the target check, because the info panel can be open on a row of the target
    // picker while no target is set.
    notice.on(ApplicationCMD::GC_CARD_ENTITY_CLIENT_INFO, this, &EnhanceLayer::showCard);
    if (target_.isNone())
        return; // The screen was reset while the answer was on its way.
    notice.on(ApplicationCMD::GC_CARD_SACRIFICE_RESPONSE, this, &EnhanceLayer::showPreview);
    notice.on(ApplicationCMD::GC_CARD_SACRIFICE_PROCESS, this, &EnhanceLayer::playResult);
}

void EnhanceLayer::showCard(const Shared<CardData>& card, int newFlag) {
    // An open info panel takes the answer, and the target slot stays as it was.
    if (infopanel->visible())
        return infopanel->show(card);
    if (!card || target_.isNone())
        return;
    targetpic->show(card, newFlag);
    showSacrificeKind(card->cardEntityClientInfo->sacrificeType);
    // Has to be set before showStep, which reveals the target picture only for a kind other than
    // NONE.
    selecttype_ = card->cardEntityClientInfo->equipmentType;
    tipscontent->setText(tr("EnhanceLayer.tipssacrifice"));
    showStep();
}

// The texts are set first because the last line reads the name back: kind 0, or a kind without a
// name, hides the strip.
void EnhanceLayer::showSacrificeKind(int kind) {
    sacrificeType->setText(CardArt::sacrificeName(kind));
    sacrificeInfo->setText(CardArt::sacrificeNote(kind));
    sacrificeKind->setVisible(kind != 0 && !sacrificeType->text().isEmpty());
}

void EnhanceLayer::showPreview(int /*result*/, int needExp, int offerExp, int fee, int commit) {
    // Figures that answer a commit are dropped; its outcome arrives through playResult.
    if (commit != PREVIEW)
        return;
    needexp->setText(QString::number(needExp));
    offerexp->setText(QString::number(offerExp));
    cost->setFee(fee);
}

void EnhanceLayer::playResult(const Shared<CardData>& before, const Shared<CardData>& after, int, int, int, int,
                              int levelType) {
    EnhanceCardAni2& animation = ani();
    animation.setCardInfo(before);
    animation.setNewCardInfo(after);
    animation.setLevelType(levelType);
    // A changed level counts as a level-up: 4 to 5 gives true, 5 to 5 gives false.
    animation.setLevelUp(after->cardEntityClientInfo->level != before->cardEntityClientInfo->level);
    animation.showOverlay();
    animation.play();

    // The id is copied because resetenhance clears target_. Setting it again queries the fed card
    // anew, so the slot is refilled from a fresh answer while the sacrifices stay cleared.
    const Long fed = target_;
    resetenhance();
    SetTarget(fed);
}

} // namespace brisko
