/*
 * Covers the game with one card until the player dismisses it. Both the corner button and the OK
 * button run close, which hides the cover and reports the click to the server.
 */
#include "view/cards/MaskCardInfo.h"

#include "components/Theme.h"
#include "model/ids/GameFuncType.h"
#include "model/locale/LocaleManager.h"
#include "net/GamefuncMessages.h"
#include "view/cards/CardInfo.h"
#include "view/cards/CardPicDesc.h"

namespace brisko {

void MaskCardInfo::createChildren() {
    const Theme::OnTap onClose{this, &MaskCardInfo::close};
    add(Theme::screenBackground(), {.name = "maskImage"});
    cardInfo = add<CardInfoNew>({.name = "cardInfo"});
    // Sits exactly where the inner panel's own close button is, so that panel must be added first.
    add<CloseButton>({.name = "close", .frame = {cardInfo->rightCloseButton->x(), cardInfo->rightCloseButton->y()}},
                     onClose);
    add(Theme::button(tr("common.sure"), onClose, Theme::Tint::Brass),
        {.name = "ok", .frame = {200, CardPicDesc::BUTTONS_TOP + 30, 240}});
    setVisible(false);
}

void MaskCardInfo::show(const Shared<CardData>& card, int newFlag) {
    if (!card)
        return;
    cardInfo->show(card, CardInfo::PLAIN, newFlag);
    // The inner panel's buttons would not close the cover, so they give way to the cover's two.
    cardInfo->closeButton->setVisible(false);
    cardInfo->rightCloseButton->setVisible(false);
    setVisible(true);
}

void MaskCardInfo::close(MouseEvent& event) {
    event.stopPropagation();
    setVisible(false);
    CG_CLICK_FUNC(GameFuncType::MAIN);
}

} // namespace brisko
