// The item mall: bag items without limit, some at a discount.

#include "model/ids/GameFuncType.h"
#include "net/MallMessages.h"
#include "sandbox/bag.h"
#include "sandbox/player.h"

namespace brisko::sandbox {

namespace {

// Joins an offer with its item. The list, the detail view and the purchase all build on this, so
// they work from the same current price.
Shared<MallItemInfo> offerInfo(Call& call, int offerId) {
    const Row& offer = call.table("offers").row(offerId);
    const Row& item = call.table("items").row(offer.number("item"));
    return share(MallItemInfo{offerId, item.text("name"), item.text("description"), item.number("id"),
                              offer.number("discount"), item.text("id"), item.number("currency"), item.number("price"),
                              priceOf(call, item)});
}

void listOffers(Call& call) {
    List<MallItemInfo> offers;
    for (const Row& offer : call.table("offers"))
        offers.push_back(offerInfo(call, offer.number("id")));
    call.send(GC_MALL_ITEM_LIST, offers);
}

void describeOffer(Call& call, int offerId) {
    const auto offer = offerInfo(call, offerId);
    call.send(GC_MALL_ITEM_DETAIL, offerId, offer->mallItemName, offer->mallItemDesc, offer->itemIcon);
}

// The client sends back the price it displayed. If that no longer matches, nothing is charged and
// a fresh list goes out, so the player agrees to the new price first.
void buy(Call& call, int offerId, int priceShown) {
    const auto offer = offerInfo(call, offerId);
    if (priceShown != offer->discountNextPrice) {
        call.tip("价格已经变动，请重新确认");
        return listOffers(call);
    }
    // Payment comes before the goods: when pay() refuses, the item is not given.
    if (!pay(call, offer->sellCurrencyId, priceShown))
        return;
    // The offer's id and the item's id are different numbers; the bag needs the item's.
    giveItem(call, offer->itemID);
    call.tip("购买成功，" + offer->mallItemName + "已放入背包");
}

} // namespace

void serveMall(Routes& routes) {
    routes.onClick(GameFuncType::MALL, listOffers);
    routes.on(CG_MALL_ITEM_DETAIL, describeOffer);
    routes.on(CG_BUY_MALL_ITEM, buy);
}

} // namespace brisko::sandbox
