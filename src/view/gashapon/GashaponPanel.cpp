/*
 * Keeps the list of machines up to date from server notices and leads a draw through its stages.
 * smashEgg() stores the cards and plays the clip, the end of the clip calls revealCards(), and
 * closing the overlay calls onRevealClosed(). The stages are joined by callbacks set in
 * createChildren() and addClip(), and drawn_ carries the cards across the first gap.
 */
#include "view/gashapon/GashaponPanel.h"

#include "framework/ui/containers/DataGroup.h"
#include "model/ApplicationCMD.h"
#include "services/sound/SoundManager.h"
#include "shell/AppLoader.h"
#include "view/gashapon/GashaponDetail.h"
#include "view/gashapon/GashaponInfoListPanel.h"
#include "view/gashapon/GashaponItemRender.h"
#include "view/gashapon/gashaponInfoPanel.h"
#include "view/reveal/GiveCardAni2.h"

namespace brisko {
namespace {

/// From the tab bar to the bottom bar.
constexpr Box CLIP_FRAME{0, -67, 640, 728};

// createChildren() sets onClosed on what this returns and revealCards() shows what it returns
// later, so the calls have to give the same overlay for the list of cards to follow.
GiveCardAni2& overlay() {
    return *AppLoader::animationIn<GiveCardAni2>(AppLoader::getInstance().con3);
}

} // namespace

void GashaponPanel::createChildren() {
    addList()->rows<GashaponItemRender>();
    GashaponDetail = addPopUp<class GashaponDetail>("GashaponDetail");
    gashaponResult = addPopUp<GashaponInfoListPanel>("gashaponResult");
    gashaponInfo = addPopUp<gashaponInfoPanel>("gashaponInfo");
    addClip();
    overlay().onClosed = {this, &GashaponPanel::onRevealClosed};
    // Comes last because the handlers for the notices use the list and the pop-ups made above.
    mediator_.initialized(this);
}

void GashaponPanel::addClip() {
    // Without the clip nothing is added here, and smashEgg() goes straight to the reveal.
    if (!ANIM_ZADAN)
        return;
    ANIM_ZADAN->overFuncCallBack = {this, &GashaponPanel::revealCards};
    add(ANIM_ZADAN, {.name = "zadan", .frame = CLIP_FRAME, .visible = false});
}

void GashaponPanel::clear() {
    hidePopUps();
    machines_.clear();
    dropList();
}

void GashaponPanel::hidePopUps() {
    GashaponDetail->hide();
    gashaponInfo->hide();
    gashaponResult->hide();
}

BusInterests GashaponPanel::listResponderinterests() const {
    return {ApplicationCMD::GC_OPEN_GASHAPON, ApplicationCMD::GC_UPDATE_GASHAPON, ApplicationCMD::GC_BUY_GASHAPON};
}

void GashaponPanel::handleResponder(const Notice& notice) {
    notice.on(ApplicationCMD::GC_OPEN_GASHAPON, this, &GashaponPanel::showMachines);
    notice.on(ApplicationCMD::GC_UPDATE_GASHAPON, this, &GashaponPanel::updateMachine);
    notice.on(ApplicationCMD::GC_BUY_GASHAPON, this, &GashaponPanel::smashEgg);
}

void GashaponPanel::showMachines(const List<GashaponInfo>& machines) {
    machines_ = machines;
    itemList->setItems(machines_);
    // A pop-up may still show a machine or a card from before the new list.
    hidePopUps();
}

void GashaponPanel::updateMachine(const Shared<GashaponInfo>& machine) {
    // Machines are matched by id. An update for one that is not listed is dropped, not appended,
    // so the order and length of the list stay as showMachines() set them.
    const auto old = std::ranges::find(machines_, machine->gashaponID, &GashaponInfo::gashaponID);
    if (old == machines_.end())
        return;
    *old = machine;
    itemList->setItems(machines_);
}

void GashaponPanel::smashEgg(const List<CardData>& cards) {
    // The clip's callback brings no cards, so revealCards() reads them from here.
    drawn_ = cards;
    // The list is only filled now and appears after the reveal. For a single card it keeps its old
    // content, which stays unseen because onRevealClosed() tests for more than one as well.
    if (cards.size() > 1)
        gashaponResult->setGashaponResult(cards);
    if (!ANIM_ZADAN) // It could not be loaded, and the cards are the player's all the same.
        return revealCards();
    ANIM_ZADAN->setVisible(true);
    ANIM_ZADAN->play();
}

void GashaponPanel::revealCards() {
    // Also reached without a clip, directly from smashEgg().
    if (ANIM_ZADAN)
        ANIM_ZADAN->setVisible(false);
    SoundManager::getInstance().playEffectSound("niudan.mp3");
    overlay().showOverlay();
    overlay().setCardInfoList(drawn_);
}

void GashaponPanel::onRevealClosed(const List<CardData>& cards) {
    if (cards.size() > 1)
        gashaponResult->setVisible(true);
}

} // namespace brisko
