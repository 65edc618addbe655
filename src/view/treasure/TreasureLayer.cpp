/*
 * Shows one treasure at a time: its pieces set out around a chest, and either a countdown or the
 * means to join them. Choosing a treasure stores its index and queries the server, and
 * showTreasure redraws the screen from the answer. Taps on pieces open the info panel, and a card
 * message refreshes the screen and then presents the card. inCompound_ records whether the shown
 * treasure is being joined, and decides whether the end of the countdown triggers a new query.
 */
#include "view/treasure/TreasureLayer.h"

#include "components/figures/PlayerInfoFace.h"
#include "components/popUps/CountedMask.h"
#include "framework/ui/controls/TimerLabel.h"
#include "model/ApplicationCMD.h"
#include "model/locale/LocaleManager.h"
#include "net/TreasureMessages.h"
#include "view/cards/CardInfo.h"
#include "view/treasure/TreasureEvents.h"
#include "view/treasure/TreasureItemRender.h"
#include "view/treasure/TreasureListFace.h"
#include "view/treasure/TreaureInfoPanel.h"

#include <algorithm>

namespace brisko {
namespace {

// Sizes both tables below. showTreasure cuts longer lists to this length, which keeps placePiece
// within them.
constexpr int MAX_PIECES = 6;
/// Clockwise from the top.
constexpr QPointF SLOTS[MAX_PIECES]{{248, 286}, {405, 380}, {406, 568}, {249, 655}, {89, 568}, {89, 379}};
/// The slots that one, two, … six pieces take.
constexpr int SLOT_ROWS[MAX_PIECES][MAX_PIECES]{
    {0}, {0, 3}, {0, 2, 4}, {1, 2, 4, 5}, {0, 1, 2, 4, 5}, {0, 1, 2, 3, 4, 5},
};

// The two main buttons can share one place because showTreasure never shows both at once.
constexpr Box MAIN_BUTTON{220, 782};

bool isHeld(const Shared<PieceClientInfoData>& piece) {
    return piece->pieceCount > 0;
}

} // namespace

void TreasureLayer::createChildren() {
    add(Theme::screenBackground("Art('gameAssets/panel/treasure/vault.jpg')"));
    add<PlayerInfoFace>({.name = "infoFace", .frame = Theme::headerArea});
    treasureList = add<TreasureListFace>({.name = "treasureList", .frame = {0, Theme::contentArea.y}});
    chest = add(Theme::picture(), {.name = "chest", .frame = {200, 378}});
    addCountdown();
    treasureName = add(Theme::label({}, Theme::title.sized(26)), {.name = "treasureName", .frame = {226, 564, 188}});
    add<DataGroup>({.name = "pieceFunc", .frame = {0, -20}})
        ->rows<TreasureItemRender>()
        ->onRender(this, &TreasureLayer::placePiece)
        ->setDataProvider(pieceItemList_);
    addButtons();
    // This mask, the card view and the info panel are added after the pieces and buttons, so that
    // they lie above them.
    maskImage = add<CountedMask>({.name = "maskImage", .visible = false});
    picdesc = add<CardInfoNew>({.name = "picdesc", .visible = false});
    treasureInfo = add<TreaureInfoPanel>({.name = "treasureInfo", .visible = false});

    treasureList->addEventListener(ClickTreasureListEvent::CLICK_TREASURE_LIST, this, &TreasureLayer::onNameTapped);
    mediator_.initialized(this);
}

void TreasureLayer::addCountdown() {
    // Stands exactly where the chest does; showTreasure shows one or the other.
    timerGroup = add<Group>({.name = "timerGroup", .frame = {200, 378}, .visible = false});
    timerGroup->add(Theme::picture("Art('gameAssets/panel/treasure/joining.png')"), {.name = "compoundGroupTimer"});
    compoundTimerLabel = timerGroup->add<TimerLabel>({.name = "compoundTimerLabel", .frame = {45, 138, 150}});
    Theme::apply(Theme::heading.centered(), *compoundTimerLabel);
    compoundTimerLabel->setFormatMSCallback(&formatTimeLeft);
    compoundTimerLabel->addEventListener(Event::COMPLETE, this, &TreasureLayer::onCountdownEnd);
}

void TreasureLayer::addButtons() {
    // Both lambdas read the index at the tap, so they act on the treasure that was selected last.
    const auto compound = [this] { TreasureCGMessage::CG_TREASURE_COMPOUND(currentTreasureIndex_); };
    const auto complete = [this] { TreasureCGMessage::CG_TREASURE_COMPLETE_COMPOUND(currentTreasureIndex_); };
    const Theme::OnTap avoidWar{this, [] { TreasureCGMessage::CG_AVOID_WAR(); }};

    hint = add(Theme::label(tr("Treasure.hint"), Theme::body.withOutline().centered()),
               {.name = "hint", .frame = {150, 804, 340}, .visible = false});
    btnCompound = add(Theme::button(tr("Treasure.compound"), {this, compound}, Theme::Tint::Brass),
                      {.name = "btnCompound", .frame = MAIN_BUTTON, .visible = false});
    btnCompleteCompound = add(Theme::button(tr("Treasure.complete"), {this, complete}, Theme::Tint::Brass),
                              {.name = "btnCompleteCompound", .frame = MAIN_BUTTON, .visible = false});
    add(Theme::pictureButton("Art('gameAssets/panel/treasure/truce.png')", avoidWar),
        {.name = "btnTruceFlag", .frame = {515, 704}});
    add(Theme::smallButton(tr("Treasure.avoidWar"), avoidWar), {.name = "btnNoBattle", .frame = {500, 790}});
}

QString TreasureLayer::formatTimeLeft(int ms) {
    const QString time = TimerLabel::defaultFormat(ms);
    // Under an hour, everything up to the first colon is cut, so that "00:04:59" becomes "04:59".
    return ms < TimerLabel::ONE_HOUR ? time.section(':', 1) : time;
}

void TreasureLayer::onShow() {
    // Each visit starts afresh at the first treasure, with the list's remembered selection dropped
    // before the query.
    clear();
    treasureList->clearselectindexcache();
    selectTreasure(0);
}

void TreasureLayer::clear() {
    picdesc->setVisible(false);
    treasureInfo->setVisible(false);
    treasureInfo->clear();
    // From here until the next answer, a countdown that runs out is ignored by onCountdownEnd.
    inCompound_ = false;
    maskImage->reset();
}

void TreasureLayer::refresh() {
    clear();
    selectTreasure(currentTreasureIndex_);
}

void TreasureLayer::recount() {
    // Asks again without clear(), so unlike refresh() it leaves an open info panel or card in
    // view.
    selectTreasure(currentTreasureIndex_);
}

void TreasureLayer::showMask(bool show) {
    maskImage->showMask(show);
}

void TreasureLayer::selectTreasure(int index) {
    // Kept so that refresh, recount and the compound buttons can name the same treasure later.
    currentTreasureIndex_ = index;
    TreasureCGMessage::CG_QUERY_TREASURE_INFO(index);
}

BusInterests TreasureLayer::listResponderinterests() const {
    return {ApplicationCMD::GC_QUERY_TREASURE_INFO_RESPONSE, ApplicationCMD::GC_CARD_ENTITY_CLIENT_INFO};
}

void TreasureLayer::handleResponder(const Notice& notice) {
    notice.on(ApplicationCMD::GC_QUERY_TREASURE_INFO_RESPONSE, this, &TreasureLayer::showTreasure);
    notice.on(ApplicationCMD::GC_CARD_ENTITY_CLIENT_INFO, this, &TreasureLayer::showCard);
}

void TreasureLayer::showTreasure(const Shared<TreasureTemplateClientInfo>& treasure) {
    List<PieceClientInfoData> pieces = treasure->pieceClientInfo;
    // Checked on the full list, before the cut to six, so a missing seventh piece would still keep
    // the compound button hidden.
    const bool hasAll = std::ranges::all_of(pieces, isHeld);
    if (pieces.size() > MAX_PIECES)
        pieces.resize(MAX_PIECES);
    pieceItemList_->setSource(pieces);
    // Gets the uncut list, unlike the sockets.
    treasureInfo->showHeld(treasure->pieceClientInfo);
    treasureName->setText(treasure->name);

    inCompound_ = treasure->compoundNeedTime > 0;
    // The timer is reset before it takes the new time, and started only if there is time to wait.
    // A needed time of 0 means that nothing is being joined.
    compoundTimerLabel->reset();
    compoundTimerLabel->setMs(treasure->compoundNeedTime);
    if (inCompound_)
        compoundTimerLabel->start();

    // There are three outcomes. While the pieces are being joined, the countdown and the complete
    // button show; otherwise the chest shows, with the compound button if every piece is held and
    // the hint if one is missing.
    timerGroup->setVisible(inCompound_);
    btnCompleteCompound->setVisible(inCompound_);
    btnCompound->setVisible(!inCompound_ && hasAll);
    hint->setVisible(!inCompound_ && !hasAll);
    chest->setVisible(!inCompound_);
    chest->setSource(hasAll ? "Art('gameAssets/panel/treasure/ready.png')"
                            : "Art('gameAssets/panel/treasure/locked.png')");
}

void TreasureLayer::placePiece(TreasureItemRender& cell) {
    // The number of pieces picks the row, and the cell's index picks the slot within it. With
    // three pieces the row is {0, 2, 4}, so the second cell takes slot 2 at (406, 568). The zeros
    // that pad the shorter rows are not reached, since an index stays below the number of pieces.
    const auto& currentArrPosition = SLOT_ROWS[pieceItemList_->length() - 1];
    const QPointF slot = SLOTS[currentArrPosition[cell.index()]];
    cell.move(slot.x(), slot.y());
    cell.addEventListener(TreasureClickEvent::CLICK_TREASURE, this, &TreasureLayer::onPieceTapped);
}

void TreasureLayer::showCard(const Shared<CardData>& card, int newFlag) {
    if (!card)
        return;
    // Must come before the card is shown, because refresh() calls clear(), which hides picdesc. It
    // also queries the treasure again.
    refresh();
    picdesc->setVisible(true);
    picdesc->show(card, CardInfo::REWARD, newFlag);
}

void TreasureLayer::onNameTapped(ClickTreasureListEvent& event) {
    selectTreasure(event.index);
}

void TreasureLayer::onPieceTapped(TreasureClickEvent& event) {
    treasureInfo->setData(event.pieceInfo);
    treasureInfo->setVisible(true);
}

void TreasureLayer::onCountdownEnd() {
    // refresh() clears the flag, so a further COMPLETE event does nothing until an answer reports
    // a treasure that is still being joined.
    if (inCompound_)
        refresh();
}

} // namespace brisko
