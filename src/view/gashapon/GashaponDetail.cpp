/*
 * Shows one machine large in a mall pop-up and, when the player accepts, asks the server to draw
 * from the machine that was last handed in.
 */
#include "view/gashapon/GashaponDetail.h"

#include "components/Theme.h"
#include "components/figures/PriceTag.h"
#include "components/text/DescriptionLines.h"
#include "model/locale/LocaleManager.h"
#include "model/records/ShopRecords.h"
#include "net/GashaponMessages.h"
#include "services/ResourcePath.h"

namespace brisko {

void GashaponDetail::createChildren() {
    constexpr double lineTop = 486;
    auto* window = addWindow(tr("MallType.GASHAPON"), lineTop, {"bt_buy", "MallItem.draw"});
    gashaponName = window->title;
    gashaponName->setName("gashaponName");
    bg = addPicture(*window, {520, 400});
    price = addPrice(*window, lineTop, "gashaponPrice");
}

void GashaponDetail::setData(const Shared<GashaponInfo>& machine) {
    // Kept because onAccept() takes the machine's id from it, so setData() has to run before the
    // pop-up can be accepted. openDetail() of the list row does it in that order.
    data_ = machine;
    bg->setSource(ResourcePath::getBigGashaponItemPath(machine->gashaponBigIcon));
    gashaponName->setText(machine->gashaponName);
    price->setPrice(machine->sellCurrencyId, machine->sellPrice);
    description->show(machine->gashaponDesc);
}

void GashaponDetail::onAccept() {
    GashaponCGMessage::CG_BUY_GASHAPON(data_->gashaponID);
}

} // namespace brisko
