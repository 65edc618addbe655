/*
 * Draws one treasure piece in a socket, with the number that the player holds. draw derives the
 * whole look from that count, and a tap on either picture is passed on as an event that carries
 * the piece, so the row needs to know nothing of what opens.
 */
#include "view/treasure/TreasureItemRender.h"

#include "components/Theme.h"
#include "framework/utils/ColorUtil.h"
#include "services/ResourcePath.h"
#include "view/treasure/TreasureEvents.h"

namespace brisko {

void TreasureItemRender::createChildren() {
    setActualSize(624, 109);
    socket = add(Theme::picture(), {.name = "socket", .frame = {0, -18}});
    pieceIcon = add<DownloadImage>({.name = "pieceIcon", .frame = {27, 9, 90, 90}});
    enNum = add(Theme::label({}, Theme::figure.centered()), {.name = "enNum", .frame = {32, 101, 80}});

    enNum->setMouseEnabled(true); // The count shields the socket under it.
    for (BitmapImage* picture : {socket, pieceIcon})
        picture->addEventListener(MouseEvent::CLICK, this, &TreasureItemRender::onTapped);
}

void TreasureItemRender::draw(const PieceClientInfoData& pieceInfo) {
    // A count of 0 gives the unlit socket, a grey icon and a red number; from 1 up the socket is
    // lit, the icon coloured and the number brass.
    const bool held = pieceInfo.pieceCount > 0;
    socket->setSource(held ? "Art('gameAssets/panel/treasure/socketLit.png')"
                           : "Art('gameAssets/panel/treasure/socket.png')");
    pieceIcon->setSource(ResourcePath::getSmallTreasure(pieceInfo.pieceSmallIcon));
    ColorUtil::setGreyed(*pieceIcon, !held);
    enNum->setText(QString::number(pieceInfo.pieceCount));
    enNum->setColor(held ? Theme::brass : Theme::red);
}

void TreasureItemRender::onTapped() {
    dispatchEvent(TreasureClickEvent(data()));
}

} // namespace brisko
