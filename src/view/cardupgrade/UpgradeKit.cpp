/*
 * Builds the pieces that the card upgrade pages share, from picture keys to card faces and an
 * unseen layer for taps.
 */
#include "view/cardupgrade/UpgradeKit.h"

namespace brisko::UpgradeKit {

QString artKey(const QString& name) {
    return "Art('cardUpgradeAssets/" + name + "')";
}

Ref<BitmapImage> picture(const QString& name) {
    return Theme::picture(artKey(name));
}

Ref<CardPicNew> face(const Theme::OnTap& onTap) {
    const auto card = make<CardPicNew>();
    // The scale is the slot's width, 280, divided by the card's own width.
    card->shrinkTo(SLOT_WIDTH / CardPic::WIDTH);
    return onTap ? tappable(card, onTap) : card;
}

Ref<Component> tapCatcher(const Theme::OnTap& onTap) {
    const auto catcher = Theme::mask();
    // Made transparent rather than invisible, because an invisible object would get no taps.
    catcher->setAlpha(0);
    return tappable(catcher, onTap);
}

} // namespace brisko::UpgradeKit
