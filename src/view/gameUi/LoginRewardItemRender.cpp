/*
 * Draws one prize of the login streak and sends the claim for it. draw fills the tile from the
 * record, and drawState alone decides how the state looks, both on drawing and right after a
 * claim. The claim needs prizeID, which the panel sets on the row from outside.
 */
#include "view/gameUi/LoginRewardItemRender.h"

#include "components/AttachmentPicture.h"
#include "components/Theme.h"
#include "model/locale/LocaleManager.h"
#include "net/PrizeMessages.h"

namespace brisko {
namespace {

constexpr Box TILE{0, 0, 128, 184};
constexpr double DIMMED = 0.5;

} // namespace

void LoginRewardItemRender::createChildren() {
    setActualSize(TILE.width, TILE.height);
    add(Theme::panel(Theme::Panel::Row), {.frame = TILE});
    due = add(Theme::picture("Art('gameAssets/panel/main/prizeDue.png')"), {.name = "due", .visible = false});
    rewardGroup = add<Group>({.name = "content"});
    date = rewardGroup->add(Theme::label({}, Theme::figure.centered()), {.name = "date", .frame = {0, 6, TILE.width}});
    bg = rewardGroup->add<DownloadImage>({.name = "bg", .frame = {19, 46, 90, 90}});
    itemCount = rewardGroup->add(Theme::label({}, Theme::figure.colored(Theme::white).sized(20).rightAligned()),
                                 {.name = "itemCount", .frame = {19, 104, 88}});
    itemName = rewardGroup->add(Theme::label({}, Theme::body.sized(20).centered()),
                                {.name = "itemName", .frame = {2, 142, TILE.width - 4}});
    claimed = add(Theme::picture("Art('gameAssets/panel/main/prizeClaimed.png')"),
                  {.name = "claimed", .frame = {4, 56}, .visible = false, .touchable = false});

    // The listener is attached once, and claim reads the row's record at the moment of the tap, so
    // it acts on the prize shown then.
    bg->addEventListener(MouseEvent::CLICK, this, &LoginRewardItemRender::claim);
}

void LoginRewardItemRender::draw(const ContinuouslyPrizeItemInfoData& prize) {
    if (const auto picture = attachmentPicture(prize.itemType, prize.itemIcon))
        bg->setSource(*picture);
    date->setText(tr("loginReward.day", prize.limitedDay));
    itemName->setText(prize.itemName);
    itemCount->setText(tr("loginReward.count", prize.itemCount));
    drawState(prize.itemState);
}

// Full strength is for a prize that can be claimed now. Claimed and not yet reached are both
// dimmed, and the claimed picture tells them apart. Both state pictures lie outside rewardGroup,
// so the dimming doesn't touch them. A state other than these three leaves the strength as it was.
void LoginRewardItemRender::drawState(int state) {
    due->setVisible(state == NOT_RECIVED);
    claimed->setVisible(state == HAVE_RECIVED);
    if (state == NOT_RECIVED)
        rewardGroup->setAlpha(1);
    else if (state == HAVE_RECIVED || state == NOT_REACH)
        rewardGroup->setAlpha(DIMMED);
}

void LoginRewardItemRender::claim() {
    const auto prize = data();
    if (!prize || prize->itemState.get() != NOT_RECIVED)
        return;
    // The record is marked before the message goes out, without waiting for an answer. A quick
    // second tap then fails the check above and sends no second claim.
    prize->itemState = HAVE_RECIVED;
    drawState(HAVE_RECIVED);
    PrizeCGMessage::CG_CONTINUOUSLY_PRIZE_GET(prizeID, prize->limitedDay);
}

} // namespace brisko
