/*
 * Shows one card large, in two ways that differ in the line naming the card as won. setCardInfo()
 * is called for a drawn card and shows that line, while a GC_CARD_INFO notice hides it and goes on
 * to showPreview(). As both use the same parts, each has to set the line's visibility itself.
 */
#include "view/gashapon/gashaponInfoPanel.h"

#include "components/cards/CardPic.h"
#include "components/popUps/PopUpFrame.h"
#include "components/text/DescriptionLines.h"
#include "components/text/FormItem.h"
#include "framework/ui/core/Style.h"
#include "model/ApplicationCMD.h"
#include "model/locale/LocaleManager.h"
#include "model/records/CardRecords.h"
#include "shell/ViewManager.h"

namespace brisko {

void gashaponInfoPanel::createChildren() {
    auto* window =
        addWindow({}, LINE_TOP, {"bt_checkGashapon", "MallItem.toCards"}, {"bt_keepShopping", "MallItem.keepShopping"});
    addFace(*window);
    getInfo = window->add<FormItem>({.name = "getInfo", .frame = {0, LINE_TOP + 8}, .horizontalCenter = 0},
                                    tr("MallItem.cardWon"));
    getInfo->setStylekind(Style::SHOW_STYLEKIND_BASETEXT);
    mediator_.initialized(this);
}

void gashaponInfoPanel::setCardInfo(const Shared<CardData>& card) {
    picinfo->clear();
    // Escaped so that characters in a card's name are not read as markup.
    getInfo->setValue(escapeMarkup(card->cardEntityClientInfo->name));
    // An earlier preview may have hidden the line.
    getInfo->setVisible(true);
    description->show(card->cardEntityClientInfo->description);
    picinfo->show(card, card->newCard);
    setVisible(true);
}

BusInterests gashaponInfoPanel::listResponderinterests() const {
    return {ApplicationCMD::GC_CARD_INFO};
}

void gashaponInfoPanel::handleResponder(const Notice& notice) {
    // A bonus has not been won yet.
    notice.on(ApplicationCMD::GC_CARD_INFO, [this] { getInfo->setVisible(false); });
    // A second handler for the same notice: the one above only hides the won line, this one fills
    // in the card.
    notice.on(ApplicationCMD::GC_CARD_INFO, this, &gashaponInfoPanel::showPreview);
}

void gashaponInfoPanel::onAccept() {
    ViewManager::getInstance().setCurrentView(ViewType::CARD);
}

} // namespace brisko
