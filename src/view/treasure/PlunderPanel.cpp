/*
 * Lists the players who hold one chosen piece, so that they can be plundered. setData stores the
 * piece and asks the server for its holders; the answer reaches showOwners, which fills the
 * collection behind the rows. As each row is rendered, givePiece hands it the piece's id, which
 * the raid needs and the player's record is not used for. The refresh button repeats the query for
 * the stored piece.
 */
#include "view/treasure/PlunderPanel.h"

#include "components/Theme.h"
#include "components/WideBackButton.h"
#include "components/figures/PlayerInfoFace.h"
#include "components/lists/Placard.h"
#include "model/ApplicationCMD.h"
#include "model/locale/LocaleManager.h"
#include "model/records/AdventureRecords.h"
#include "net/TreasureMessages.h"
#include "view/treasure/PlunderItemRender.h"

namespace brisko {

void PlunderPanel::createChildren() {
    add(Theme::screenBackground(Theme::Scene::NightSea), {.name = "bg"});
    add<PlayerInfoFace>({.frame = Theme::headerArea});
    auto* bar = add(Theme::titleBar({}));
    addWideBackButton(*bar, "btnClose2", {this, [this] { setVisible(false); }});
    bar->add(Theme::smallButton(tr("Treasure.refresh"), {this, &PlunderPanel::refresh}),
             {.name = "btnRefresh", .frame = {502, 2}});
    // The bar's title label is the only place where the piece's name is kept: setPieceName writes
    // it and pieceName reads it back. Both therefore need createChildren to have run.
    pieceNamelbl = bar->title;
    pieceNamelbl->setName("pieceNamelbl");
    itemScroller = add<AdvanceScroller>({.name = "itemScroller", .frame = Theme::listArea});
    itemScroller->add(Theme::list(), {.name = "itemList"})
        ->rows<PlunderItemRender>()
        ->onRender(this, &PlunderPanel::givePiece)
        ->setDataProvider(ownerItemList);
    nobody = add<Placard>({.name = "nobody", .frame = {70, 340}, .visible = false}, "spyglass", tr("Treasure.nobody"));
    mediator_.initialized(this);
}

void PlunderPanel::setData(const Shared<PieceClientInfoData>& piece) {
    if (!piece)
        return;
    // Stored before the query goes out, because refresh and givePiece both read the id from here.
    data_ = piece;
    refresh();
}

QString PlunderPanel::pieceName() const {
    return pieceNamelbl->text();
}

void PlunderPanel::setPieceName(const QString& name) {
    pieceNamelbl->setText(name);
}

void PlunderPanel::refresh() {
    // Until a piece has been set, the refresh button sends nothing.
    if (data_)
        TreasureCGMessage::CG_QUERY_TREASURE_RAID_LIST(data_->pieceId);
}

BusInterests PlunderPanel::listResponderinterests() const {
    return {ApplicationCMD::GC_QUERY_TREASURE_RAID_LIST_RESPONSE};
}

void PlunderPanel::handleResponder(const Notice& notice) {
    notice.on(ApplicationCMD::GC_QUERY_TREASURE_RAID_LIST_RESPONSE, this, &PlunderPanel::showOwners);
}

void PlunderPanel::showOwners(const List<FriendSimpleInfoEntity>& owners) {
    ownerItemList->setSource(owners);
    // A new answer starts at the top, whatever the scroll position in the old list was.
    itemScroller->setVerticalScrollPosition(0);
    nobody->setVisible(owners.empty());
}

void PlunderPanel::givePiece(PlunderItemRender& row) {
    // The id is 0 while no piece is set.
    row.pieceID = data_ ? data_->pieceId : 0;
}

} // namespace brisko
