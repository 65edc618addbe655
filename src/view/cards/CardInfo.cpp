/*
 * Shows one card with a row of buttons chosen by the state, and passes taps on to the server or to
 * other screens. The card arrives either whole through show() or by id through showID(), which
 * asks the server and leaves cardinfo null meanwhile. SlotIndex and selectindex remember where the
 * card came from; clear() resets them, so they are set after it.
 */
#include "view/cards/CardInfo.h"

#include "components/Theme.h"
#include "components/cards/CardArt.h"
#include "components/cards/CardPic.h"
#include "framework/mvc/EventBus.h"
#include "model/ApplicationCMD.h"
#include "model/ids/CardTypes.h"
#include "model/ids/ListKind.h"
#include "model/locale/LocaleManager.h"
#include "model/records/CardRecords.h"
#include "net/CardMessages.h"
#include "net/LineupMessages.h"
#include "shell/ViewManager.h"
#include "view/cards/CardDataDetail.h"
#include "view/cards/CardHosts.h"
#include "view/cards/CardPicDesc.h"

namespace brisko {

namespace {

constexpr int TAKE_OFF = 1;

IEnhanceScreen& enhanceScreen() {
    return *ViewManager::getInstance().getView<IEnhanceScreen>(ViewType::ENHANCE, true);
}

} // namespace

void CardInfo::createChildren() {
    // The name is both the button's name and the end of its caption's key, so "enhance" is
    // captioned by "CardInfo.enhance".
    constexpr Action enhance{"enhance", &CardInfo::enhance};
    constexpr Action detail{"detail", &CardInfo::askForDetail};
    constexpr Action select{"select", &CardInfo::select};

    setActualSize(Theme::screen.width, Theme::screen.height);
    add(Theme::screenBackground(CardArt::backdrop));
    picdesc = add<CardPicDesc>({.name = "picdesc"});
    closeButton = addCloseRow(PLAIN);
    addCloseRow(REWARD);
    addRow(BAG, enhance, detail);
    addRow(LINEUP_HERO, enhance, {"change", &CardInfo::changeHero});
    addRow(LINEUP_EQUIPMENT, enhance, {"remove", &CardInfo::removeEquipment});
    addRow(LINEUP_PICKER, select, detail);
    addRow(TARGET_PICKER, select, detail);
    addRow(SACRIFICE_PICKER, select, detail);
    addRow(ENHANCE_TARGET, {"changeTarget", &CardInfo::changeTarget}, detail);
    freeButtons = addRow(FREE, {"leftFree", &CardInfo::runLeftFun}, {"rightFree", &CardInfo::runRightFun});
    rightCloseButton =
        add<CloseButton>({.name = "rightCloseButton", .frame = {556, 48}}, Theme::OnTap{this, &CardInfo::hide});
    cardDetail = add<CardDataDetail>({.name = "cardDetail", .visible = false});
    // setState() touches every row, so all the rows must have been added by now.
    setState(PLAIN);
}

Button* CardInfo::addCloseRow(State state) {
    rows[state] = add<Group>({.frame = {0, CardPicDesc::BUTTONS_TOP}});
    return rows[state]->add(Theme::button(tr("CardInfo.close"), {this, &CardInfo::hide}),
                            {.name = "closeButton", .frame = {220, 0}});
}

std::array<Button*, 2> CardInfo::addRow(State state, const Action& left, const Action& right) {
    rows[state] = add<Group>({.frame = {0, CardPicDesc::BUTTONS_TOP}});
    const auto addButton = [&](const Action& action, double x, Theme::Tint tint) {
        const auto onTap = [this, run = action.run] {
            // While showID() waits for the card, cardinfo is null and the tap does nothing; the
            // handlers can therefore use cardinfo without a check.
            if (cardinfo)
                (this->*run)();
        };
        return rows[state]->add(Theme::button(tr(QLatin1String("CardInfo.") + action.name), {this, onTap}, tint),
                                {.name = action.name, .frame = {x, 0}});
    };
    return {addButton(left, 100, Theme::Tint::Brass), addButton(right, 340, Theme::Tint::Teal)};
}

void CardInfo::setState(int state) {
    state_ = state;
    for (int row = 0; row < std::ssize(rows); ++row)
        rows[row]->setVisible(row == state);
}

void CardInfo::show(const Shared<CardData>& card, int state, int newFlag) {
    if (!card || !card->cardEntityClientInfo)
        return;
    // PLAIN keeps the current row and indices. After showBagInfo(id, BAG, 3), show(card, PLAIN, 0)
    // leaves the bag row and index 3 in place, while show(card, BAG, 0) would reset the index to
    // -1.
    if (state != PLAIN) {
        clear();
        setState(state);
    }
    cardinfo = card->cardEntityClientInfo;
    picdesc->show(card, newFlag);
}

void CardInfo::showArrayInfo(const Shared<CardData>& card, int state, int slot, int newFlag) {
    // Checked before clear(), so a card without data leaves the panel untouched.
    if (!card || !card->cardEntityClientInfo)
        return;
    clear();
    show(card, state, newFlag);
    SlotIndex = slot;
}

void CardInfo::showID(Long cardId, int state) {
    clear();
    setState(state);
    cardinfo = nullptr;
    CG_QUERY_CARD_ENTITY({cardId});
}

void CardInfo::showBagInfo(Long cardId, int state, int rowIndex) {
    showID(cardId, state);
    selectindex = rowIndex;
}

// Only fills the FREE row; the state that shows it is chosen by show() or showID(). The callbacks
// last until the panel is hidden.
void CardInfo::showRandomFun(const QString& leftCaption, const QString& rightCaption, const Callback<>& left,
                             const Callback<>& right) {
    freeButtons[0]->setLabel(leftCaption);
    freeButtons[1]->setLabel(rightCaption);
    leftFun_ = left;
    rightFun_ = right;
}

void CardInfo::clear() {
    setState(PLAIN);
    SlotIndex = -1;
    selectindex = -1;
    picdesc->clear();
}

void CardInfo::setVisible(bool visible) {
    if (!visible)
        leftFun_ = rightFun_ = nullptr;
    // Done on showing as well, so a sheet left open for one card does not lie over the next.
    cardDetail->setVisible(false);
    Group::setVisible(visible);
}

void CardInfo::enhance() {
    goEnhance(cardinfo->id);
}

// The answer does not come back here: cardDetail listens for it and opens itself.
void CardInfo::askForDetail() {
    CG_CARD_DETAIL(cardinfo->id);
}

// Needs the slot from showArrayInfo(). There is no hide() because the line-up screen puts the
// panel away itself.
void CardInfo::changeHero() {
    ViewManager::getInstance().getView<ILineupScreen>(ViewType::ARRAY, true)->changeHero(SlotIndex);
}

void CardInfo::removeEquipment() {
    CG_LINEUP_EQUIPMENT_OPERATION(SlotIndex, TAKE_OFF, cardinfo->id);
    hide();
}

// selectindex is the row that showBagInfo() was given; any state but the first two is taken as the
// sacrifice picker.
void CardInfo::select() {
    if (state_ == LINEUP_PICKER)
        EventBus::dispatch(ApplicationCMD::CARD_DATA_SELECTED, selectindex);
    else if (state_ == TARGET_PICKER)
        enhanceScreen().chooseTargetRow(selectindex);
    else
        enhanceScreen().toggleSacrificeRow(selectindex);
    hide();
}

void CardInfo::changeTarget() {
    // For equipment the type number itself serves as the list kind, so the two numberings have to
    // agree.
    enhanceScreen().openTargetPicker(cardinfo->type == CardKind::HERO ? ListKind::HEROES
                                                                      : int(cardinfo->equipmentType));
    hide();
}

void CardInfoNew::updateStar(int growth, int maxGrowth) {
    picdesc->picinfo->updateStar(growth, maxGrowth);
}

} // namespace brisko
