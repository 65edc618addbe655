/*
 * Adds an enhance button to a card row and, while a fallen hero still has time to rest, a
 * countdown with a revive button. Drawing a record picks one of the two layouts; the end of the
 * countdown or a revival brings back the plain one. The revive button just asks for the price: the
 * answer reaches CardLayer, which puts the question to the player and later calls showRevived on
 * the row.
 */
#include "view/cards/CardItemRender.h"

#include "components/Theme.h"
#include "framework/ui/controls/TimerLabel.h"
#include "model/ids/CardTypes.h"
#include "model/locale/LocaleManager.h"
#include "net/CardMessages.h"
#include "view/cards/CardHosts.h"
#include "view/cards/CardInfo.h"
#include "view/cards/CardLayer.h"

namespace brisko {

namespace {

constexpr double ENHANCE_ALONE = 56;
constexpr double ENHANCE_OVER_REVIVE = 22;

} // namespace

void CardItemRender::createChildren() {
    CardRow::createChildren();
    enchacne = add(Theme::smallButton(tr("CardInfo.enhance"), {this, &CardItemRender::enhance}, Theme::Tint::Brass),
                   {.name = "enchacne", .frame = {478, ENHANCE_ALONE}});
    fuhuoitem = add<Group>({.name = "fuhuoitem", .visible = false});
    fuhuoitem->add(Theme::icon(Theme::Icon::Time), {.frame = {322, 116, 30, 30}});
    reflushLabel = fuhuoitem->add<TimerLabel>({.name = "reflushLabel", .frame = {352, 112, 122}});
    Theme::apply(Theme::figure.colored(Theme::red), *reflushLabel);
    reflushLabel->setAutoStart(true);
    reflushLabel->addEventListener(Event::COMPLETE, this, [this] { offerRevival(false); });
    fuhuoitem->add(
        Theme::smallButton(tr("CardLayer.revive"), {this, &CardItemRender::askForRevivalCost}, Theme::Tint::Green),
        {.name = "fuhuo", .frame = {478, 92}});
}

void CardItemRender::draw(const CardEntitySimpleClientInfo& card) {
    CardRow::draw(card);
    // Both conditions count: a FALLEN hero with a resurrectNeedTime of 0 gets the plain row.
    const bool resting = card.status & CardStatus::FALLEN && card.resurrectNeedTime > 0;
    offerRevival(resting);
    if (resting)
        reflushLabel->setMs(card.resurrectNeedTime);
}

void CardItemRender::dispose() {
    reflushLabel->stop();
}

void CardItemRender::showRevived() {
    // The flag is cleared in the row's record itself, so drawing that record again does not bring
    // the countdown back.
    data()->status = data()->status & ~CardStatus::FALLEN;
    draw(*data());
}

void CardItemRender::offerRevival(bool offered) {
    fuhuoitem->setVisible(offered);
    // Enhance moves up from 56 to 22 to make room for the revive button at 92.
    enchacne->setY(offered ? ENHANCE_OVER_REVIVE : ENHANCE_ALONE);
    if (!offered)
        reflushLabel->stop();
}

void CardItemRender::onHead() {
    if (auto* bag = ancestor<CardLayer>()) {
        bag->cardinfopanel->showID(cardId(), CardInfo::BAG);
        // The panel opens before the card has come; the server's answer fills it through
        // CardLayer::showCard.
        bag->cardinfopanel->setVisible(true);
    }
}

void CardItemRender::enhance() {
    if (!cardId().isNone())
        goEnhance(cardId());
}

void CardItemRender::askForRevivalCost() {
    if (!cardId().isNone())
        CG_QUERY_RESURRECT_COST(cardId());
}

} // namespace brisko
