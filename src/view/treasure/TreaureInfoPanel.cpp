/*
 * Shows one piece with its count, and opens the plunder panel for it. setData stores the piece in
 * the static Piecedata_ and sends a request; the answer comes back as a notice to showDetail,
 * which joins it with the stored piece. After a plunder, the treasure layer is asked for new
 * counts, and showHeld takes them from the list it is given. Because Piecedata_ is shared, the
 * latest setData on one panel decides what the others use.
 */
#include "view/treasure/TreaureInfoPanel.h"

#include "components/Theme.h"
#include "components/cards/TreasureDetail.h"
#include "model/ApplicationCMD.h"
#include "model/locale/LocaleManager.h"
#include "model/records/AdventureRecords.h"
#include "model/records/ShopRecords.h"
#include "net/ItemMessages.h"
#include "shell/ViewManager.h"
#include "view/treasure/PlunderPanel.h"
#include "view/treasure/TreasureLayer.h"

#include <algorithm>

namespace brisko {

void TreaureInfoPanel::createChildren() {
    const Theme::OnTap onClose{this, &TreaureInfoPanel::close};

    auto* bg = add(Theme::popUp(tr("Treasure.piece"), {540, 800}, onClose), {.name = "bg"});
    bg->closeButton->setName("bt_Close");
    treasureDetail = bg->add<TreasureDetail>({.name = "treasureDetail", .frame = {50, 82}});
    pieceNum = bg->add(Theme::label({}, Theme::figure.sized(26).centered()),
                       {.name = "pieceNum", .frame = {50, 654, TreasureDetail::WIDTH}});
    bg->add(Theme::button(tr("Treasure.plunder"), {this, &TreaureInfoPanel::plunder}, Theme::Tint::Red),
            {.name = "btnBattle2", .frame = {54, 702}});
    bg->add(Theme::button(tr("Treasure.close"), onClose), {.name = "btnClose2", .frame = {286, 702}});
    plunderPanel = add<PlunderPanel>({.name = "plunderPanel", .visible = false});
    plunderPanel->addEventListener(Component::HIDE, this, &TreaureInfoPanel::onPlunderClosed);
    mediator_.initialized(this);
}

void TreaureInfoPanel::setData(const Shared<PieceClientInfoData>& piece) {
    // Stored before the rest, as showCount and the later answer both read it.
    Piecedata_ = piece;
    showCount();
    ItemCGMessage::CG_ITEM_DETAIL(piece->pieceId);
}

// Matches by pieceId: with piece 7 on show at a count of 2, a list holding piece 7 at 3 replaces
// the record and the label. A list without the piece leaves the old count standing.
void TreaureInfoPanel::showHeld(const List<PieceClientInfoData>& pieces) {
    if (!Piecedata_)
        return;
    const auto newer =
        std::ranges::find_if(pieces, [](const auto& piece) { return piece->pieceId == Piecedata_->pieceId; });
    if (newer == pieces.end())
        return;
    Piecedata_ = *newer;
    showCount();
}

// Needs Piecedata_ to be set; setData fills it first and showHeld returns early without it.
void TreaureInfoPanel::showCount() {
    pieceNum->setText(tr("Treasure.pieceNum", Piecedata_->pieceCount));
}

// Calls recount and not refresh, because refresh closes the panels and would take this pop-up
// away. When the pop-up itself is hidden, no request is made.
void TreaureInfoPanel::onPlunderClosed() {
    // The pop-up is uncovered again, and a plunder may have won the piece.
    if (visible())
        ViewManager::getInstance().getView<TreasureLayer>(ViewType::TREASURE, true)->recount();
}

void TreaureInfoPanel::clear() {
    plunderPanel->setVisible(false);
}

BusInterests TreaureInfoPanel::listResponderinterests() const {
    return {ApplicationCMD::GC_ITEM_DETAIL};
}

void TreaureInfoPanel::handleResponder(const Notice& notice) {
    notice.on(ApplicationCMD::GC_ITEM_DETAIL, this, &TreaureInfoPanel::showDetail);
}

void TreaureInfoPanel::showDetail(const QString& name, const QString& description, const QString& picture) {
    // The notice can arrive before a piece was ever chosen, and then there is no id to show it
    // under.
    if (!Piecedata_)
        return;
    plunderPanel->setPieceName(name);
    treasureDetail->setData(share(BagItemInfo{
        .bagItemID = Piecedata_->pieceId, .itemName = name, .itemDesc = description, .bigItemIcon = picture}));
}

void TreaureInfoPanel::plunder() {
    plunderPanel->setVisible(true);
    plunderPanel->setData(Piecedata_);
}

void TreaureInfoPanel::close() {
    ViewManager::getInstance().getView<TreasureLayer>(ViewType::TREASURE, true)->refresh();
    setVisible(false);
}

} // namespace brisko
