/*
 * Shows an offered auxiliary card in a pop-up and hands it to the evolution page if the player
 * accepts. The offer arrives as a notice and passes isWanted_ before it is shown. Acceptance goes
 * out through EventBus as a notice that Jinhua handles like the server's answers, so the two
 * classes need no pointer to each other.
 */
#include "view/cardupgrade/puthelpcard.h"

#include "framework/mvc/EventBus.h"
#include "model/ApplicationCMD.h"
#include "model/locale/LocaleManager.h"
#include "model/records/CardRecords.h"
#include "view/cardupgrade/UpgradeKit.h"

namespace brisko {

void puthelpcard::createChildren() {
    auto* frame = add(Theme::popUp(tr("CardUpgrade.helpCard"), {608, 590}, {this, &puthelpcard::hide}));
    cardpic = frame->add(UpgradeKit::face(), {.name = "cardpic", .frame = {28, 84}});
    frame->add(Theme::panel(Theme::Panel::Plate), {.frame = {322, 86, 258, 52}});
    helpnum = frame->add(Theme::label({}, Theme::title.sized(26)), {.name = "helpnum", .frame = {328, 94, 246}});
    frame->add(Theme::panel(Theme::Panel::Paper), {.frame = {322, 150, 258, 290}});
    textdesc = frame->add(Theme::paragraph({}, Theme::ink), {.name = "textdesc", .frame = {338, 168, 226, 256}});
    frame->add(Theme::button(tr("common.cancel"), {this, &puthelpcard::hide}), {.name = "getoff", .frame = {328, 484}});
    frame->add(Theme::button(tr("CardUpgrade.putIn"), {this, &puthelpcard::putIn}, Theme::Tint::Brass),
               {.name = "putinto", .frame = {80, 484}});
    mediator_.initialized(this);
}

BusInterests puthelpcard::listResponderinterests() const {
    return {ApplicationCMD::GC_QUERY_GROWTH_AUXI_CARD};
}

void puthelpcard::handleResponder(const Notice& notice) {
    // Asked when the offer arrives, not when it was requested, because the slots may have been
    // emptied in between.
    if (isWanted_())
        notice.on(ApplicationCMD::GC_QUERY_GROWTH_AUXI_CARD, this, &puthelpcard::showOffer);
}

void puthelpcard::showOffer(const Shared<CardData>& card, int /*newFlag*/, int count, const QString& text) {
    setVisible(true);
    // Kept for putIn, which takes the id and the icon from it. Nothing on the page changes until
    // then.
    cardtarget_ = card;
    cardpic->show(card);
    helpnum->setText(tr("CardUpgrade.hasnum", count));
    textdesc->setText(text);
}

// Needs the card that showOffer stored when it opened the pop-up. Cancelling sends no notice, so
// the page keeps the auxiliary card it had, if any.
void puthelpcard::putIn() {
    const CardEntityClientInfo& card = *cardtarget_->cardEntityClientInfo;
    EventBus::dispatch(ApplicationCMD::GC_QUERY_GROWTH_HELP_CARD, card.id, card.largeIcon);
    hide();
}

} // namespace brisko
