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
    helpcarddesc_ = add(Theme::paragraph({}, Theme::ink), {.name = "helpcarddesc", .frame = {254, 552, 352, 90}});
    maincarddescPlate_ = add(Theme::panel(Theme::Panel::Row), {.frame = {250, 644, 360, 48}});
    maincarddesc_ = add(Theme::label({}, Theme::heading.sized(24).colored(Theme::green).centered()),
                        {.name = "maincarddesc", .frame = {256, 651, 348}});
    cost_ = add<FeeBar>({.frame = feeArea});
    jinhuaOK_ = add(Theme::button(tr("CardUpgrade.evolve"), {this, &Jinhua::evolve}, Theme::Tint::Brass),
                    {.name = "jinhuaOK", .frame = commitButtonArea});

    animation_ = add<JinhuaAnimation>();
    animation_->onResult = {this, &Jinhua::drawMainCard};
    animation_->onClose = {this, &Jinhua::closeResult};
    Group* cards = animation_->cards;
    maincardpic_ = cards->add(face({this, &Jinhua::openMainInfo}), {.name = "maincardpic", .frame = mainSlot});
    secondcardpic_ =
        cards->add(face({this, &Jinhua::openMaterialInfo}), {.name = "secondcardpic", .frame = materialSlot});
    helpcardpic_ = cards->add<DownloadImage>(
        {.name = "helpcardpic", .frame = {helpSlot.x + 52, helpSlot.y + 20, 96, 96}, .touchable = false});

    jinhuabag_ = add<CardMainList>({.name = "jinhuabag", .visible = false});
    secondcardbag_ = add<cardupgradebag>({.name = "secondcardbag", .visible = false});
    add<puthelpcard>({.name = "putcard", .visible = false}, Callback<bool()>{this, &Jinhua::hasBothCards});
    cardInfoNew_ = add<CardInfoNew>({.name = "cardInfoNew", .visible = false});
    clear();
    mediator_.initialized(this);
}

void Jinhua::clear() {
    maincardpic_->hide();
    secondcardpic_->hide();
    helpcardpic_->setVisible(false);
    maincardtarget_ = secondcardtarget_ = nullptr;
    helpcardtargetID_ = {};
    cost_->setFee(0);
    jinhuabag_->setVisible(false);
    secondcardbag_->setVisible(false);
    describeMainCard({});
    helpcarddesc_->setText(tr("CardUpgrade.noHelpCard"));
    jinhuaOK_->setEnabled(false);
    animation_->reset();
}

void Jinhua::chooseMainCard() {
    jinhuabag_->RenderFun(CG_QUERY_GROWTH_CARD_LIST, CG_QUERY_GROWTH_CARD_LIST_CACHE);
    jinhuabag_->show(CardMainList::ALL_KINDS);
}

void Jinhua::chooseMaterial() {
    if (!requireMainCard())
        return;
    secondcardbag_->setVisible(true);
    secondcardbag_->dropRows();
    CG_QUERY_GROWTH_STUFF_CARD_LIST(idOf(maincardtarget_));
}

void Jinhua::askForHelpCard() {
    if (requireBothCards())
        CG_QUERY_GROWTH_AUXI_CARD(idOf(maincardtarget_));
}

void Jinhua::evolve() {
    if (requireBothCards())
        requestGrowth(helpcardtargetID_, COMMIT);
}

bool Jinhua::requireMainCard() const {
    return require(maincardtarget_, "CardUpgrade.needmaincard");
}

bool Jinhua::requireBothCards() const {
    return requireMainCard() && require(secondcardtarget_, "CardUpgrade.needsecondcard");
}

void Jinhua::requestGrowth(Long helpCardId, int commit) const {
    CG_CARD_GROWTH(idOf(maincardtarget_), idOf(secondcardtarget_), helpCardId, commit);
}

BusInterests Jinhua::listResponderinterests() const {
    return {ApplicationCMD::GC_CARD_ENTITY_CLIENT_INFO, ApplicationCMD::GC_STUFF_CARD_ENTITY_CLIENT_INFO,
            ApplicationCMD::GC_QUERY_GROWTH_HELP_CARD, ApplicationCMD::GC_CARD_GROWTH_RESPONSE,
            ApplicationCMD::GC_CARD_GROWTH_PROCESS};
}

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
    if (!card || ViewManager::getInstance().currentView() != ViewType::CARDUPGRADE)
        return;
    if (maincardtarget_ && idOf(maincardtarget_) != idOf(card))
        clear();
    maincardtarget_ = card;
    drawMainCard();
}

void Jinhua::drawMainCard() {
    maincardpic_->setVisible(true);
    maincardpic_->show(maincardtarget_);
}

void Jinhua::takeMaterial(const Shared<CardData>& card) {
    if (!card)
        return;
    secondcardtarget_ = card;
    secondcardpic_->setVisible(true);
    secondcardpic_->show(card);
    requestGrowth(Long(), PREVIEW);
    jinhuaOK_->setEnabled(true);
}

void Jinhua::takeHelpCard(Long cardId, const QString& iconId) {
    helpcardtargetID_ = cardId;
    helpcardpic_->setSource(ResourcePath::getSmallCard(iconId));
    helpcardpic_->setVisible(true);
    requestGrowth(cardId, PREVIEW);
}

void Jinhua::showPreview(int /*result*/, int figure, int fee, const QString& helpText, bool commit) {
    if (commit)
        return;
    describeMainCard(tr("CardUpgrade.jinhuadesc", figure / 100.0));
    if (!helpText.isEmpty())
        helpcarddesc_->setText(helpText);
    cost_->setFee(fee);
}

void Jinhua::describeMainCard(const QString& text) {
    maincarddesc_->setText(text);
    maincarddescPlate_->setVisible(!text.isEmpty());
}

void Jinhua::playEvolution(const Shared<CardData>& evolved, int /*newFlag*/, const Shared<HeroCardAttrData>& before,
                           const Shared<HeroCardAttrData>& after) {
    animation_->play(evolved, *before, *after, !helpcardtargetID_.isNone());
    maincardtarget_ = evolved;
}

void Jinhua::closeResult() {
    const Long evolved = idOf(maincardtarget_);
    clear();
    CG_QUERY_CARD_ENTITY({evolved});
}

} // namespace brisko
