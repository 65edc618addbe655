// The bag: holding, buying and using items.

#include "sandbox/bag.h"

#include "model/ids/GameFuncType.h"
#include "model/ids/ItemFuncType.h"
#include "model/records/ShopRecords.h"
#include "net/ItemMessages.h"
#include "sandbox/player.h"

namespace brisko::sandbox {

namespace {

constexpr int rum = 101;
constexpr int gunpowder = 103;
constexpr int purse = 105;
constexpr int supplyPack = 107;
constexpr int truceFlag = 109;
constexpr int diamonds = 112;
// In milliseconds: 2 * 60 * 60,000 = 7,200,000, which is two hours.
constexpr qint64 truceMs = 2 * 60 * 60'000;

struct Bag {
    static constexpr auto section = "bag";
    // What a player's bag holds when the section is first created. Items not listed count as zero.
    std::map<int, int> counts{{rum, 5}, {gunpowder, 3}, {purse, 2}, {supplyPack, 1}};
};

// The truce flag is recognised by its id, so it can be used even with a func of 0; applyEffect
// handles it in its default branch.
bool isUsable(const Row& item) {
    return item.number("func") != 0 || item.number("id") == truceFlag;
}

bool isForSale(const Row& item) {
    return item.number("currency") != 0;
}

Shared<BagItemInfo> recordOf(Call& call, const Row& item, int count) {
    return share(BagItemInfo{.bagItemID = item.number("id"),
                             .itemID = item.number("id"),
                             .itemName = item.text("name"),
                             .itemDesc = item.text("description"),
                             .itemIcon = item.text("id"),
                             .bigItemIcon = item.text("id"),
                             .itemFunc = item.number("func"),
                             .ifCanUse = isUsable(item),
                             .ifCanBuy = isForSale(item),
                             .sellCurrencyId = item.number("currency"),
                             .sellPrice = priceOf(call, item),
                             .itemNum = count});
}

void sendBag(Call& call) {
    List<BagItemInfo> items;
    // Items for sale are listed even at a count of zero, so that the client can offer them. Those
    // neither held nor for sale are left out.
    for (const Row& item : call.table("items"))
        if (const int count = itemCount(call, item.number("id")); count > 0 || isForSale(item))
            items.push_back(recordOf(call, item, count));
    call.send(GC_BAG_ITEM_LIST, items);
}

/// Restoring stops at the maximum, and leaves a figure above it, as a new level gives, as it is.
void restore(int& points, int maximum, int amount) {
    // With a maximum of 100, 95 + 20 gives 100, while 130 + 20 is first cut to 100 and then loses
    // to the 130 already there.
    points = std::max(points, std::min(points + amount, maximum));
}

void applyEffect(Call& call, const Row& item) {
    Role& role = call.role();
    // Its meaning depends on func: points, a percentage, gold, or the number of each item in a
    // pack.
    const int amount = item.number("amount");
    switch (item.number("func")) {
    case ItemFuncType::ADD_ABS_VIM: restore(role.vim, role.maxVim, amount); break;
    case ItemFuncType::ADD_ABS_SKILL: restore(role.kill, role.maxKill, amount); break;
    // Raises the figure to a share of the maximum instead of adding to it. With a maximum of 80
    // and an amount of 50 the target is 40: 30 becomes 40, and 60 stays 60.
    case ItemFuncType::ADD_FACTOR_VIM: role.vim = std::max(role.vim, role.maxVim * amount / 100); break;
    case ItemFuncType::ADD_FACTOR_SKILL: role.kill = std::max(role.kill, role.maxKill * amount / 100); break;
    case ItemFuncType::ADD_GOLD: role.gold += amount; break;
    case ItemFuncType::ADD_ITEM_PACK:
        for (const int content : {rum, gunpowder, purse})
            giveItem(call, content, amount);
        break;
    // Counts from the later of now and the current end, so flags add up: one used with half an
    // hour left gives two and a half hours. Any func without a case above lands here as well.
    default: role.protectedUntil = std::max(role.protectedUntil, call.world.now()) + truceMs;
    }
}

void useItem(Call& call, int itemId) {
    const Row& item = call.table("items").row(itemId);
    // The order matters: takeItem() removes the item as it checks, so it must not run for one that
    // cannot be used.
    if (!isUsable(item) || !takeItem(call, itemId))
        return call.tip("没有可以使用的" + item.text("name"));
    applyEffect(call, item);
    sendCountdowns(call);
    call.tip("使用了" + item.text("name"));
}

bool purchase(Call& call, int itemId) {
    const Row& item = call.table("items").row(itemId);
    // Payment is the last condition, so nothing is charged for an item that is not for sale, and
    // the item is given only once pay() has succeeded.
    if (!isForSale(item) || !pay(call, item.number("currency"), priceOf(call, item)))
        return false;
    giveItem(call, itemId);
    return true;
}

} // namespace

int priceOf(Call& call, const Row& item) {
    const int price = item.number("price");
    for (const Row& offer : call.table("offers")) {
        // The first offer for the item decides. The discount is the percentage still to be paid,
        // rounded down: a price of 15 at 85 gives 1275 / 100 = 12.
        if (offer.number("item") == item.number("id"))
            return price * offer.number("discount") / 100;
    }
    return price;
}

int itemCount(Call& call, int itemId) {
    return call.state<Bag>().counts[itemId];
}

// A negative count takes items away, which is how takeItem() works. Diamonds are a figure of the
// role and are not entered in the bag, so itemCount() stays at zero for them.
void giveItem(Call& call, int itemId, int count) {
    if (itemId == diamonds)
        call.role().diamond += count;
    else
        call.send(GC_UPDATE_ITEM, itemId, call.state<Bag>().counts[itemId] += count);
}

bool takeItem(Call& call, int itemId, int count) {
    if (itemCount(call, itemId) < count)
        return false;
    giveItem(call, itemId, -count);
    return true;
}

void serveBag(Routes& routes) {
    routes.onClick(GameFuncType::BAG_ITEM, sendBag);
    routes.on(CG_USE_ITEM, useItem);
    routes.on(CG_BUY_ITEM, [](Call& call, int itemId) {
        if (purchase(call, itemId))
            call.tip("购买成功");
    });
    // The bought item passes through the bag: giveItem() reports the higher count, then useItem()
    // takes one out and reports the lower.
    routes.on(CG_BUY_AND_USE_ITEM, [](Call& call, int itemId) {
        if (purchase(call, itemId))
            useItem(call, itemId);
    });
    routes.command("资源", "每种道具 +5", [](Call& call) {
        for (const Row& item : call.table("items"))
            giveItem(call, item.number("id"), 5);
    });
}

} // namespace brisko::sandbox
