/*
 * Evolves a main card at the cost of a material card, in a dialogue with the server. Taps send
 * queries, and the answers come back through handleResponder, which fills the main slot, then the
 * material slot, then the optional auxiliary one. A new material or auxiliary card asks for a
 * preview of the figures and the fee, and the evolve button sends the same request with COMMIT.
 * The result plays in JinhuaAnimation, whose callbacks redraw the main card and at last empty the
 * page and query the evolved card anew.
 */
#include "view/cardupgrade/Jinhua.h"

#include "framework/ui/controls/Alert.h"
#include "model/ApplicationCMD.h"
#include "model/locale/LocaleManager.h"
#include "services/ResourcePath.h"
#include "shell/ViewManager.h"
#include "view/cards/CardInfo.h"
#include "view/cardupgrade/CardMainList.h"
#include "view/cardupgrade/FeeBar.h"
#include "view/cardupgrade/JinhuaAnimation.h"
#include "view/cardupgrade/UpgradeKit.h"
#include "view/cardupgrade/cardupgradebag.h"
#include "view/cardupgrade/puthelpcard.h"

namespace brisko {

using namespace UpgradeKit;

namespace {

// Alerts only when the slot is empty, so a caller can use the result as a condition and needs no
// message of its own.
bool require(const Shared<CardData>& card, const QString& complaint) {
    if (!card)
        Alert::show(tr(complaint), tr("CardUpgrade.needcard"));
    return card != nullptr;
}

} // namespace

void Jinhua::createChildren() {
    constexpr Box mainSlot = JinhuaAnimation::MAIN_SLOT;
    constexpr Box materialSlot = JinhuaAnimation::MATERIAL_SLOT;
    constexpr Box helpSlot = JinhuaAnimation::HELP_SLOT;

    add(tappable(picture("mainSlot.png"), {this, &Jinhua::chooseMainCard}), {.name = "maincardbg", .frame = mainSlot});
    add(tappable(picture("materialSlot.png"), {this, &Jinhua::chooseMaterial}),
        {.name = "secondcardbg", .frame = materialSlot});
    add(tappable(picture("helpSlot.png"), {this, &Jinhua::askForHelpCard}), {.name = "helpcardbg", .frame = helpSlot});
    add(picture("helpNote.png"), {.frame = {236, 535}});
    helpcarddesc = add(Theme::paragraph({}, Theme::ink), {.name = "helpcarddesc", .frame = {254, 552, 352, 90}});
    maincarddescPlate = add(Theme::panel(Theme::Panel::Row), {.frame = {250, 644, 360, 48}});
    maincarddesc = add(Theme::label({}, Theme::heading.sized(24).colored(Theme::green).centered()),
                       {.name = "maincarddesc", .frame = {256, 651, 348}});
    cost = add<FeeBar>({.frame = feeArea});
    jinhuaOK = add(Theme::button(tr("CardUpgrade.evolve"), {this, &Jinhua::evolve}, Theme::Tint::Brass),
                   {.name = "jinhuaOK", .frame = commitButtonArea});

    animation = add<JinhuaAnimation>();
    animation->onResult = {this, &Jinhua::drawMainCard};
    animation->onClose = {this, &Jinhua::closeResult};
    Group* cards = animation->cards;
    maincardpic = cards->add(face({this, &Jinhua::openMainInfo}), {.name = "maincardpic", .frame = mainSlot});
    secondcardpic =
        cards->add(face({this, &Jinhua::openMaterialInfo}), {.name = "secondcardpic", .frame = materialSlot});
    // The icon sits inside the slot's picture: x is 23 + 52 = 75 and y is 535 + 20 = 555. It takes
    // no taps itself.
    helpcardpic = cards->add<DownloadImage>(
        {.name = "helpcardpic", .frame = {helpSlot.x + 52, helpSlot.y + 20, 96, 96}, .touchable = false});

    jinhuabag = add<CardMainList>({.name = "jinhuabag", .visible = false});
    secondcardbag = add<cardupgradebag>({.name = "secondcardbag", .visible = false});
    add<puthelpcard>({.name = "putcard", .visible = false}, Callback<bool()>{this, &Jinhua::hasBothCards});
    cardInfoNew = add<CardInfoNew>({.name = "cardInfoNew", .visible = false});
    // clear() reaches into the widgets, both lists and the animation, so it has to follow their
    // creation. The mediator gets the page last, when the pointers that the handlers use are set.
    clear();
    mediator_.initialized(this);
}

// Brings the page back to three empty slots, no fee and a disabled evolve button. It runs at
// creation, at each showing, when a different main card arrives and after a result is closed.
void Jinhua::clear() {
    maincardpic->hide();
    secondcardpic->hide();
    helpcardpic->setVisible(false);
    maincardtarget_ = secondcardtarget_ = nullptr;
    helpcardtargetID_ = {};
    cost->setFee(0);
    jinhuabag->setVisible(false);
    secondcardbag->setVisible(false);
    describeMainCard({});
    helpcarddesc->setText(tr("CardUpgrade.noHelpCard"));
    jinhuaOK->setEnabled(false);
    // Stops an animation that is still running. Otherwise its last step would call drawMainCard
    // after maincardtarget_ has been emptied.
    animation->reset();
}

void Jinhua::chooseMainCard() {
    jinhuabag->RenderFun(CG_QUERY_GROWTH_CARD_LIST, CG_QUERY_GROWTH_CARD_LIST_CACHE);
    jinhuabag->show(CardMainList::ALL_KINDS);
}

void Jinhua::chooseMaterial() {
    if (!requireMainCard())
        return;
    secondcardbag->setVisible(true);
    // The old rows may belong to another main card, so they go before the new list is asked for.
    secondcardbag->dropRows();
    CG_QUERY_GROWTH_STUFF_CARD_LIST(idOf(maincardtarget_));
}

void Jinhua::askForHelpCard() {
    if (requireBothCards())
        CG_QUERY_GROWTH_AUXI_CARD(idOf(maincardtarget_));
}

// The auxiliary card is not required. Without one, helpcardtargetID_ is none and is sent like
// that.
void Jinhua::evolve() {
    if (requireBothCards())
        requestGrowth(helpcardtargetID_, COMMIT);
}

bool Jinhua::requireMainCard() const {
    return require(maincardtarget_, "CardUpgrade.needmaincard");
}

// The main card is checked first and && stops there, so the player gets one alert at a time even
// when both slots are empty.
bool Jinhua::requireBothCards() const {
    return requireMainCard() && require(secondcardtarget_, "CardUpgrade.needsecondcard");
}

// Callers make sure of both cards first, because idOf turns an empty slot into no id without any
// complaint.
void Jinhua::requestGrowth(Long helpCardId, int commit) const {
    CG_CARD_GROWTH(idOf(maincardtarget_), idOf(secondcardtarget_), helpCardId, commit);
}

BusInterests Jinhua::listResponderinterests() const {
    return {ApplicationCMD::GC_CARD_ENTITY_CLIENT_INFO, ApplicationCMD::GC_STUFF_CARD_ENTITY_CLIENT_INFO,
            ApplicationCMD::GC_QUERY_GROWTH_HELP_CARD, ApplicationCMD::GC_CARD_GROWTH_RESPONSE,
            ApplicationCMD::GC_CARD_GROWTH_PROCESS};
}

// The order of the steps is the rule: a main card can always be tried, a material needs a main
// card, and everything after that needs both. An answer that arrives too early or too late for the
// page's state is ignored.
void Jinhua::handleResponder(const Notice& notice) {
    notice.on(ApplicationCMD::GC_CARD_ENTITY_CLIENT_INFO, this, &Jinhua::takeMainCard);
    if (!maincardtarget_)
        return; // The page was cleared while the answer was on its way.
    notice.on(ApplicationCMD::GC_STUFF_CARD_ENTITY_CLIENT_INFO, this, &Jinhua::takeMaterial);
    if (!secondcardtarget_)
        return;
    notice.on(ApplicationCMD::GC_QUERY_GROWTH_HELP_CARD, this, &Jinhua::takeHelpCard);
    notice.on(ApplicationCMD::GC_CARD_GROWTH_RESPONSE, this, &Jinhua::showPreview);
    notice.on(ApplicationCMD::GC_CARD_GROWTH_PROCESS, this, &Jinhua::playEvolution);
}

void Jinhua::takeMainCard(const Shared<CardData>& card) {
    // A card that arrives while another view is current must not land in this slot.
    if (!card || ViewManager::getInstance().currentView() != ViewType::CARDUPGRADE)
        return;
    // Material, auxiliary card, figures and fee were chosen for the old main card, so a different
    // id empties them. The same id only renews the data and keeps the other slots.
    if (maincardtarget_ && idOf(maincardtarget_) != idOf(card))
        clear();
    maincardtarget_ = card;
    drawMainCard();
}

void Jinhua::drawMainCard() {
    maincardpic->setVisible(true);
    maincardpic->show(maincardtarget_);
}

void Jinhua::takeMaterial(const Shared<CardData>& card) {
    if (!card)
        return;
    secondcardtarget_ = card;
    secondcardpic->setVisible(true);
    secondcardpic->show(card);
    requestGrowth(Long(), PREVIEW);
    // Main and material card are enough to evolve, so the button does not wait for the preview or
    // for an auxiliary card.
    jinhuaOK->setEnabled(true);
}

// Called by way of the notice that puthelpcard sends when the player puts the card in. The figures
// are then asked for again, this time with that card.
void Jinhua::takeHelpCard(Long cardId, const QString& iconId) {
    helpcardtargetID_ = cardId;
    helpcardpic->setSource(ResourcePath::getSmallCard(iconId));
    helpcardpic->setVisible(true);
    requestGrowth(cardId, PREVIEW);
}

void Jinhua::showPreview(int /*result*/, int figure, int fee, const QString& helpText, bool commit) {
    // The answer to a COMMIT changes no text here, since playEvolution shows that outcome.
    if (commit)
        return;
    // The figure comes in hundredths: 1250 is shown as 12.5.
    describeMainCard(tr("CardUpgrade.jinhuadesc", figure / 100.0));
    // An empty help text leaves the text that is already there.
    if (!helpText.isEmpty())
        helpcarddesc->setText(helpText);
    cost->setFee(fee);
}

// The plate is hidden together with an empty text, so that no bare strip is left on the page.
void Jinhua::describeMainCard(const QString& text) {
    maincarddesc->setText(text);
    maincarddescPlate->setVisible(!text.isEmpty());
}

void Jinhua::playEvolution(const Shared<CardData>& evolved, int /*newFlag*/, const Shared<HeroCardAttrData>& before,
                           const Shared<HeroCardAttrData>& after) {
    animation->play(evolved, *before, *after, !helpcardtargetID_.isNone());
    // The page holds the evolved card from here on, though maincardpic shows the old one until the
    // animation calls drawMainCard. If the player closes the animation early, closeResult
    // therefore still finds the evolved card's id.
    maincardtarget_ = evolved;
}

void Jinhua::closeResult() {
    // The id has to be read before clear(), which empties the slot.
    const Long evolved = idOf(maincardtarget_);
    clear();
    CG_QUERY_CARD_ENTITY({evolved});
}

} // namespace brisko
