/*
 * Fills the detail pop-up of a card. A subclass builds its window and calls addFace() once, then
 * each answer from the server goes through showPreview(), which makes a card of the loose values,
 * draws it and opens the pop-up.
 */
#include "view/mall/ShopCardDetail.h"

#include "components/cards/CardPic.h"
#include "components/popUps/PopUpFrame.h"
#include "components/text/DescriptionLines.h"
#include "model/cards/CardHelper.h"
#include "model/records/ShopRecords.h"

namespace brisko {
namespace {

constexpr double FACE_SCALE = 0.86;

} // namespace

void ShopCardDetail::addFace(PopUpFrame& window) {
    // Centred by the width after shrinking, since the full width would put the smaller face too
    // far left.
    picinfo = window.add<CardPicNew>({.name = "picinfo", .frame = {(WIDTH - CardPic::WIDTH * FACE_SCALE) / 2, 24}});
    picinfo->shrinkTo(FACE_SCALE);
}

void ShopCardDetail::showPreview(int type, int heroAttribute, int equipmentType, const QString& name,
                                 const QString& text, const QString& largeIcon, int quality, int country, int health,
                                 int attack, int armor, const Shared<GrowthInfoData>& growth) {
    // The card view takes a card, not an offer, so the values are first put into a stand-alone
    // card. The growth data may be null, as it is for the pub's offers.
    const auto card = CardHelper::gashapon2cardentity({.cardKind = type,
                                                       .heroAttribute = heroAttribute,
                                                       .equipmentType = equipmentType,
                                                       .cardName = name,
                                                       .bigItemIcon = largeIcon,
                                                       .quality = quality,
                                                       .country = country,
                                                       .hp = health,
                                                       .attack = attack,
                                                       .defence = armor});
    picinfo->clear();
    picinfo->show(CardHelper::wrap(card, growth));
    description->show(text);
    // Shown last, so that the previous card is not seen in the opened window.
    setVisible(true);
}

} // namespace brisko
