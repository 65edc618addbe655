/*
 * Lets the player pick a hero and an assist card, shows the fee, and sends the re-roll. The hero
 * comes first: its arrival resets the page, and without it the assist list is not requested.
 * Choosing an assist sends the re-roll as a preview, whose answer brings the fee. The button sends
 * the same request as a commit, and its answer plays the clip and asks for the hero again, so that
 * takeMainCard redraws it with its current skill text. cardData_ and assistCardData_ hold the two
 * choices, and both must be set for a request to leave.
 */
#include "view/cardupgrade/CardXiLian.h"

#include "model/ApplicationCMD.h"
#include "model/ids/ListKind.h"
#include "model/locale/LocaleManager.h"
#include "services/ResourcePath.h"
#include "services/sound/SoundManager.h"
#include "view/cards/CardInfo.h"
#include "view/cardupgrade/CardMainList.h"
#include "view/cardupgrade/FeeBar.h"
#include "view/cardupgrade/UpgradeKit.h"
#include "view/cardupgrade/xilian/CardAssistItemRender.h"
#include "view/cardupgrade/xilian/CardAssistList.h"

namespace brisko {

using namespace UpgradeKit;

namespace {

constexpr Box MAIN_SLOT{28, 153};

void playRerollSound() {
    SoundManager::getInstance().playEffectSound("xilian.wav");
}

} // namespace

void CardXiLian::createChildren() {
    add(tappable(picture("mainSlot.png"), {this, &CardXiLian::chooseMainCard}),
        {.name = "mainSlot", .frame = MAIN_SLOT});
    mainCardPic = add(face({this, &CardXiLian::openMainInfo}), {.name = "mainCardPic", .frame = MAIN_SLOT});
    auto* assistSlot = add(tappable(make<Group>(), {this, &CardXiLian::askForAssists}),
                           {.name = "assistSlot", .frame = {318, MAIN_SLOT.y}});
    assistSlot->add(picture("assistSlot.png"));
    assist = assistSlot->add<DownloadImage>({.name = "assist", .frame = {96, 50, 108, 108}});
    assistText = assistSlot->add(Theme::paragraph({}, Theme::body.sized(20).centered().withMarkup()),
                                 {.name = "assistText", .frame = {12, 256, 276}});

    add(picture("skillNote.png"), {.frame = {16, 550}});
    add(Theme::label(tr("CardUpgrade.skill"), Theme::inkHeading.centered()), {.frame = {40, 570, 560}});
    mainCardText = add(Theme::paragraph({}, Theme::ink.sized(24).centered().withMarkup()),
                       {.name = "mainCardText", .frame = {48, 616, 544, 68}});
    cost = add<FeeBar>({.frame = feeArea});
    add(Theme::button(tr("CardUpgrade.reroll"), {this, [this] { requestReroll(COMMIT); }}, Theme::Tint::Brass),
        {.name = "xiLianButton", .frame = commitButtonArea});
    // The clip goes in before the lists and the card panel, so that these cover it.
    addClip();

    assistList = add<CardAssistList>({.name = "assistList"});
    cardMainList = add<CardMainList>({.name = "cardMainList"});
    cardInfoNew = add<CardInfoNew>({.name = "cardInfoNew"});
    // Needs the lists and the panel to exist, and must run before notices can arrive.
    clear();
    mediator_.initialized(this);
}

void CardXiLian::addClip() {
    // The clip is optional, and onAnswer tests for it again before playing.
    if (!simpleClip)
        return;
    // It lies right over the hero's picture, so it takes no touches; otherwise taps would not
    // reach the card beneath.
    add(simpleClip, {.name = "simpleClip", .frame = MAIN_SLOT, .visible = false, .touchable = false});
    simpleClip->overFuncCallBack = [] { simpleClip->setVisible(false); };
}

void CardXiLian::clear() {
    mainCardPic->hide();
    mainCardText->setText({});
    cardData_ = nullptr;
    // Also sets the fee back to 0, since a fee belongs to a pair of hero and assist.
    clearAssist();
    assistList->clear();
    cardMainList->setVisible(false);
    cardInfoNew->hide();
}

void CardXiLian::clearAssist() {
    assist->setVisible(false);
    assistText->setText(tr("CardUpgrade.assistHint"));
    assistCardData_ = nullptr;
    cost->setFee(0);
}

void CardXiLian::chooseMainCard() {
    // The list keeps pointers to these two requests, so they must be lent before show uses them.
    cardMainList->RenderFun(CG_QUERY_BAPTIZE_CARD_LIST, CG_QUERY_BAPTIZE_CARD_LIST_CACHE);
    cardMainList->show(ListKind::HEROES);
}

void CardXiLian::askForAssists() {
    playRerollSound();
    if (cardData_)
        CG_QUERY_BAPTIZE_HELP_CARD_LIST(idOf(cardData_), 0, {}, SERVERS_ORDER);
}

void CardXiLian::requestReroll(int commit) const {
    // Does nothing until both cards are chosen, so a tap on the button with an empty slot sends no
    // request.
    if (cardData_ && assistCardData_)
        CG_CARD_BAPTIZE(idOf(cardData_), {idOf(assistCardData_)}, commit);
}

BusInterests CardXiLian::listResponderinterests() const {
    return {ApplicationCMD::GC_CARD_ENTITY_CLIENT_INFO, ApplicationCMD::GC_QUERY_BAPTIZE_HELP_CARD_LIST,
            ApplicationCMD::ASSIST_DATA, ApplicationCMD::GC_CARD_BAPTIZE_RESPONSE};
}

void CardXiLian::handleResponder(const Notice& notice) {
    // Handled before the test below because this notice is what fills cardData_ in the first
    // place.
    notice.on(ApplicationCMD::GC_CARD_ENTITY_CLIENT_INFO, this, &CardXiLian::takeMainCard);
    if (!cardData_)
        return; // The page was cleared while the answer was on its way.
    notice.on(ApplicationCMD::GC_QUERY_BAPTIZE_HELP_CARD_LIST, assistList, &CardAssistList::show);
    notice.on(ApplicationCMD::ASSIST_DATA, this, &CardXiLian::takeAssist);
    notice.on(ApplicationCMD::GC_CARD_BAPTIZE_RESPONSE, this, &CardXiLian::onAnswer);
}

void CardXiLian::takeMainCard(const Shared<CardData>& card) {
    if (!card)
        return;
    // Clearing also closes the list the hero was chosen from and drops the old assist, so it must
    // come before the new card is stored.
    clear();
    cardData_ = card;
    mainCardPic->setVisible(true);
    mainCardPic->show(card);
    mainCardText->setText(card->cardEntityClientInfo->skillInfo);
}

void CardXiLian::takeAssist(const Shared<CardData>& card) {
    assistList->clear();
    // Must be stored before the preview at the end, which would otherwise not be sent. The hero is
    // already there, as handleResponder has checked.
    assistCardData_ = card;
    assist->setSource(ResourcePath::getSmallCard(card->cardEntityClientInfo->largeIcon));
    assist->setVisible(true);
    // The hint tells the two kinds of assist apart: one gives a new skill, the other raises the
    // present one.
    assistText->setText(tr(CardAssistItemRender::rerolls(*card) ? "CardUpgrade.rerollHint" : "CardUpgrade.tutorHint"));
    requestReroll(PREVIEW);
}

void CardXiLian::onAnswer(int /*result*/, int /*unused*/, int fee, int commit) {
    // Serves previews and commits alike. A preview with a fee of 500 shows 500 and keeps the
    // assist, ready for the button.
    cost->setFee(fee);
    if (commit == COMMIT) {
        if (simpleClip) {
            simpleClip->setVisible(true);
            simpleClip->play();
        }
        playRerollSound();
        // The answer passes through takeMainCard, which clears the page and shows the hero as it
        // now is.
        CG_QUERY_CARD_ENTITY({idOf(cardData_)});
    }
    // With no fee to pay, the assist slot is emptied, and the button sends nothing until another
    // assist is chosen.
    if (fee <= 0)
        clearAssist();
}

} // namespace brisko
