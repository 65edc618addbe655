/*
 * Shows one card place on a stage's row, either as the empty-slot picture or as a small framed
 * card. The outer class switches between the two, and the inner one draws the card.
 */
#include "view/climb/ClimbShowRewardCard.h"

#include "components/Theme.h"
#include "components/cards/CardArt.h"
#include "model/ids/CardTypes.h"
#include "model/records/CardRecords.h"
#include "services/ResourcePath.h"

namespace brisko {

namespace {

constexpr Box SLOT{0, 0, 83, 113};

} // namespace

void ClimbRewardCard::createChildren() {
    // Inset by 2 on each side, so 79 by 109, and added before the frame so that the frame covers
    // its edges.
    largeIcon = add<DownloadImage>({.name = "largeIcon", .frame = SLOT.inset(2)});
    bg = add(Theme::picture(), {.name = "bg", .frame = SLOT});
}

void ClimbRewardCard::show(const CardData& card) {
    const CardEntityClientInfo& info = *card.cardEntityClientInfo;
    largeIcon->setSource(ResourcePath::getBigCard(info.largeIcon));
    bg->setSource(CardArt::keyOf(ResourcePath::getHeroQualityEmbedPath, QualityType::table, info.quality));
}

void ClimbShowRewardCard::createChildren() {
    setActualSize(SLOT.width, SLOT.height);
    bg = add(Theme::picture("Art('taskAssets/climb/emptySlot.png')"), {.name = "bg"});
    cardPic = add<ClimbRewardCard>({.name = "cardPic"});
}

void ClimbShowRewardCard::show(const Shared<CardData>& card) {
    // Without a card the old picture stays loaded in cardPic, which is merely hidden.
    if (card)
        cardPic->show(*card);
    bg->setVisible(!card);
    cardPic->setVisible(card != nullptr);
}

} // namespace brisko
