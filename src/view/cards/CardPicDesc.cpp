/*
 * Draws a card's picture and, below it, the description taken from the card's client record.
 */
#include "view/cards/CardPicDesc.h"

#include "components/Theme.h"
#include "components/cards/CardPic.h"
#include "components/text/DescriptionLines.h"
#include "model/records/CardRecords.h"

namespace brisko {

void CardPicDesc::createChildren() {
    setActualSize(Theme::screen.width, Theme::screen.height);
    picinfo = add<CardPicNew>({.name = "picinfo", .frame = {100, 38}});
    description = add<DescriptionLines>({.frame = {60, 638}, .visible = false});
}

void CardPicDesc::show(const Shared<CardData>& card, int newFlag) {
    // A card may come without its client record. The description is then hidden, while the picture
    // is still handed the card, even a null one.
    const bool hasCard = card && card->cardEntityClientInfo;
    description->setVisible(hasCard);
    if (hasCard)
        description->show(card->cardEntityClientInfo->description);
    picinfo->show(card, newFlag);
}

} // namespace brisko
