/*
 * Draws one player who can be plundered and sends the raid when the button is tapped. The row's
 * data supplies the player, while the piece comes from outside: PlunderPanel writes it to pieceID
 * as it renders the row.
 */
#include "view/treasure/PlunderItemRender.h"

#include "components/Crest.h"
#include "components/Theme.h"
#include "components/popUps/Confirm.h"
#include "model/locale/LocaleManager.h"
#include "net/TreasureMessages.h"

namespace brisko {

void PlunderItemRender::createChildren() {
    setActualSize(Theme::rowWidth, 168);
    add(Theme::picture("Art('gameAssets/panel/treasure/owner.png')"));
    crest = add(Theme::picture(), {.frame = {14, 16}});
    ownerName = add(Theme::label({}, Theme::heading.sized(28)), {.name = "ownerName", .frame = {152, 42, 296}});
    add(Theme::icon(Theme::Icon::Level), {.frame = {152, 90, Theme::smallIcon, Theme::smallIcon}});
    ownerLevel = add(Theme::label({}, Theme::figure), {.name = "ownerLevel", .frame = {190, 92, 250}});
    add(Theme::button(tr("Treasure.plunder"), {this, &PlunderItemRender::plunder}, Theme::Tint::Red),
        {.name = "itemBuy", .frame = {456, 48, 152}});
}

void PlunderItemRender::draw(const FriendSimpleInfoEntity& fsInfo) {
    crest->setSource(crestOf(fsInfo.userId));
    ownerName->setText(fsInfo.roleName);
    ownerLevel->setText(tr("Treasure.level", fsInfo.level));
}

void PlunderItemRender::plunder() {
    // The raid is sent from the callback, not from the tap itself, so it stays behind the
    // confirmation helper. It needs both halves of the target: the player's id from the row's data
    // and the piece's id from pieceID.
    confirmIfProtected(tr("AlertInfo.avoidWarInfo"), tr("AlertInfo.avoidWarTitle"),
                       {this, [this] { TreasureCGMessage::CG_TREASURE_RAID(data()->userId, pieceID); }});
}

} // namespace brisko
