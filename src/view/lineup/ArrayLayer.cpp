/*
 * Runs the lineup screen, which shows one hero slot at a time with its equipment, its figures and,
 * for a fallen hero, the time until revival. A tap in the slot list only sends a query; the
 * server's reply reaches showSlot, which stores the slot and its index and redraws everything from
 * them. Taps on the hero or the equipment open either the card picker or the card panel, and
 * openPicker hides the panel as it opens the picker. curIndex and curHeroInfo are the state the
 * other methods rely on.
 */
#include "view/lineup/ArrayLayer.h"

#include "components/Theme.h"
#include "components/cards/CardPic.h"
#include "components/figures/ArrayPlayerInfoFace.h"
#include "framework/ui/controls/Alert.h"
#include "framework/ui/controls/TimerLabel.h"
#include "model/ApplicationCMD.h"
#include "model/ids/CardTypes.h"
#include "model/ids/ListKind.h"
#include "model/locale/LocaleManager.h"
#include "model/player/PlayerModelLocator.h"
#include "model/records/LineupRecords.h"
#include "model/records/PlayerRecords.h"
#include "net/CardMessages.h"
#include "net/LineupMessages.h"
#include "shell/ViewManager.h"
#include "view/cards/CardInfo.h"
#include "view/cards/Revival.h"
#include "view/lineup/ArrayCardBag.h"
#include "view/lineup/ArrayEquipmentItemRender.h"
#include "view/lineup/ArrayPetListFace.h"
#include "view/lineup/SlotControls.h"

namespace brisko {
namespace {

Shared<UserInfo> player() {
    return PlayerModelLocator::getInstance().userInfo.get();
}

// Receives every answer to the alert; one other than ADDFRIEND leaves the player on this screen.
void goAddFriends(const CloseEvent& answer) {
    if (answer.detail == Alert::ADDFRIEND)
        ViewManager::getInstance().setCurrentView(ViewType::FRIEND);
}

} // namespace

void ArrayLayer::createChildren() {
    constexpr Box heroArea{16, 214};
    add(Theme::screenBackground(Theme::Scene::Cabin));
    add(Theme::titleBar(tr("ArrayLayer.title")), {.frame = Theme::topTitleArea});
    petlist = add<ArrayPetListFace>({.name = "petlist", .frame = {0, 96}});
    heroPICBG = add(Theme::picture("Art('cardAssets/array/emptyHero.png')"), {.name = "heroPICBG", .frame = heroArea});
    cardGroup = add<Group>({.name = "cardGroup", .frame = heroArea, .visible = false});
    cardpic = cardGroup->add<CardPic>({.name = "cardpic"});
    // Covers the same area as the hero's card but takes no touches, so that a fallen hero can
    // still be tapped.
    deadImage = add(Theme::picture("Art('cardAssets/array/fallen.png')"),
                    {.name = "deadImage", .frame = heroArea, .visible = false, .touchable = false});
    fuhuoitem = add<Group>({.name = "fuhuoitem", .frame = {86, 552}, .visible = false});
    reflushLabel = fuhuoitem->add<TimerLabel>({.name = "reflushLabel", .frame = {0, 0, 300}, .touchable = false});
    fuhuoitem->add(Theme::button(tr("ArrayLayer.revive"), {this, &ArrayLayer::askForReviveCost}, Theme::Tint::Brass),
                   {.name = "fuhuo", .frame = {50, 44}});
    equipment = ArrayEquipmentItemRender::addRack(*this);
    GroupInfo = add<ArrayPlayerInfoFace>({.name = "GroupInfo", .frame = {16, 780}});
    arraybagpanel = add<ArrayCardBag>({.name = "arraybagpanel", .visible = false});
    cardinfopanel = add<CardInfoNew>({.name = "cardinfopanel", .visible = false});

    Theme::apply(Theme::heading.centered(), *reflushLabel);
    reflushLabel->setLabel(tr("ArrayLayer.countdown") + ' ');
    // When the countdown runs out, the slot is refreshed instead of being marked as alive here.
    reflushLabel->addEventListener(Event::COMPLETE, this, &ArrayLayer::refresh);
    petlist->addEventListener(ClickPetListEvent::CLICK_PET_LIST, this, &ArrayLayer::onClickPetList);
    // Reads curIndex when the tap comes, so it is the slot shown at that moment that gets filled.
    heroPICBG->addEventListener(MouseEvent::CLICK, this, [this] { changeHero(curIndex); });
    cardGroup->addEventListener(MouseEvent::CLICK, this, &ArrayLayer::onHeroTap);
    // Comes after all the children are made, since the handlers use them without checking.
    mediator_.initialized(this);
}

ArrayLayer& ArrayLayer::instance() {
    return *ViewManager::getInstance().getView<ArrayLayer>(ViewType::ARRAY, true);
}

bool ArrayLayer::isCurrent() {
    return ViewManager::getInstance().currentView() == ViewType::ARRAY;
}

void ArrayLayer::onShow() {
    // Until a new slot arrives, a tap on the hero or on the revive button finds no hero here and
    // does nothing.
    curHeroInfo = nullptr;
    refresh();
    arraybagpanel->setVisible(false);
    cardinfopanel->hide();
    heroPICBG->setVisible(true);
}

BusInterests ArrayLayer::listResponderinterests() const {
    return {ApplicationCMD::GC_LINEUP_CLIENT_INFO,      ApplicationCMD::GC_QUERY_HERO_SLOT_EXPAND_INFO_RESPONSE,
            ApplicationCMD::GC_CARD_ENTITY_CLIENT_INFO, ApplicationCMD::GC_QUERY_RESURRECT_COST_RESPONSE,
            ApplicationCMD::GC_RESURRECT_HERO_RESULT,   ApplicationCMD::CARD_DATA_SELECTED};
}

void ArrayLayer::handleResponder(const Notice& notice) {
    // These two replies are handled whichever view is current, while those below the isCurrent
    // check are ignored once the player has gone elsewhere.
    notice.on(ApplicationCMD::GC_CARD_ENTITY_CLIENT_INFO, this, &ArrayLayer::showCard);
    notice.on(ApplicationCMD::GC_QUERY_HERO_SLOT_EXPAND_INFO_RESPONSE, this, &ArrayLayer::explainSlotConditions);
    if (arraybagpanel->visible())
        notice.on(ApplicationCMD::CARD_DATA_SELECTED, arraybagpanel, &ArrayCardBag::chooseRow);
    if (!isCurrent())
        return;
    notice.on(ApplicationCMD::GC_LINEUP_CLIENT_INFO, this, &ArrayLayer::showSlot);
    notice.on(ApplicationCMD::GC_QUERY_RESURRECT_COST_RESPONSE, offerRevival);
    notice.on(ApplicationCMD::GC_RESURRECT_HERO_RESULT, this, &ArrayLayer::refresh);
}

void ArrayLayer::askForSlot(int index) {
    // Asks only while this screen is current and the player's record is there, because the query
    // needs the user's id.
    if (isCurrent() && player())
        LineupCGMessage::CG_QUERY_LINEUP_CLIENT_INFO(index, player()->userId);
}

void ArrayLayer::onClickPetList(const ClickPetListEvent& event) {
    // A tap on the slot already shown sends nothing.
    if (event.index() != curIndex)
        askForSlot(event.index());
}

void ArrayLayer::showSlot(const Shared<HeroSlotClientInfo>& slot, int attack, int defence, int vitality,
                          const Shared<GrowthInfoData>& growth) {
    // A reply without a slot leaves the screen, and the slot it remembers, as they were.
    if (!slot)
        return;
    curHeroInfo = slot;
    // Set before drawSlot is given the equipment list, because its tiles read curIndex when they
    // are filled.
    curIndex = slot->index;
    drawSlot({*petlist, *heroPICBG, *cardGroup, *cardpic, *equipment}, *slot, growth);
    showDeath(*slot);
    GroupInfo->render(attack, defence, vitality);
}

void ArrayLayer::showDeath(const HeroSlotClientInfo& slot) {
    // heroStatus holds several flags in one number, and only the FALLEN bit counts here.
    deadstatus = slot.heroStatus & CardStatus::FALLEN;
    deadImage->setVisible(deadstatus);
    fuhuoitem->setVisible(deadstatus);
    // Done for a living hero too, so that the countdown of the slot shown before doesn't run on
    // and set off a refresh.
    reflushLabel->reset();
    if (!deadstatus)
        return;
    reflushLabel->setMs(slot.resurrectNeedTime);
    // With 5000 left the countdown starts and refreshes on completion; with 0 there is nothing to
    // wait for, so the refresh comes at once.
    if (slot.resurrectNeedTime > 0)
        reflushLabel->start();
    else
        refresh();
}

void ArrayLayer::askForReviveCost() {
    if (curHeroInfo)
        CardCGMessage::CG_QUERY_RESURRECT_COST(curHeroInfo->heroId);
}

void ArrayLayer::onHeroTap() {
    if (curHeroInfo)
        openCard(curHeroInfo->heroId, CardInfo::LINEUP_HERO);
}

void ArrayLayer::openCard(Long cardId, int state) {
    cardinfopanel->showID(cardId, state);
    cardinfopanel->setVisible(true);
}

void ArrayLayer::showCard(const Shared<CardData>& card, int newFlag) {
    if (!card || !card->cardEntityClientInfo)
        return;
    const int type = card->cardEntityClientInfo->type;
    // While the picker is open, the card was asked for from one of its rows and belongs in the
    // picker's own panel. Otherwise its kind decides how this screen's panel shows it, and kinds
    // other than heroes and equipment are left out.
    if (arraybagpanel->visible())
        arraybagpanel->cardinfo->show(card);
    else if (type == CardKind::HERO)
        cardinfopanel->showArrayInfo(card, CardInfo::LINEUP_HERO, curIndex, newFlag);
    else if (type == CardKind::EQUIPMENT)
        cardinfopanel->showArrayInfo(card, CardInfo::LINEUP_EQUIPMENT, curIndex, newFlag);
}

void ArrayLayer::changeHero(int slot) {
    openPicker(ListKind::HEROES, slot);
}

void ArrayLayer::openPicker(int bagType, int slot) {
    // Clears the picker and sends its query. The picker is made visible within this same call
    // because it ignores list replies while hidden.
    arraybagpanel->show(bagType, slot);
    cardinfopanel->hide();
    arraybagpanel->setVisible(true);
}

void ArrayLayer::addslot() {
    LineupCGMessage::CG_QUERY_HERO_SLOT_EXPAND_INFO();
}

void ArrayLayer::explainSlotConditions(int levelNeeded, int friendsNeeded, int friends) {
    const QString title = tr("ArrayLayer.slotalert");
    // At most one condition is explained, the level first: a player at level 15 where 20 is needed
    // hears only of the level, even if friends are lacking too. Without a player record the level
    // is passed over, and when both conditions are met no alert appears.
    if (player() && player()->level < levelNeeded)
        Alert::show(tr("ArrayLayer.levelalertdesc", levelNeeded), title, Alert::OK);
    else if (friends < friendsNeeded)
        Alert::show(tr("ArrayLayer.friendalertdesc", friendsNeeded), title, Alert::CANCEL | Alert::ADDFRIEND,
                    &goAddFriends);
}

} // namespace brisko
