#pragma once

#include "model/records/FieldTypes.h"
#include "platform/core/Watchable.h"

// Fields are in wire order: moving or adding one changes the protocol.

namespace brisko {

/// An item of the bag.
struct BagItemInfo {
    S32 bagItemID = 0;
    S32 itemID = 0;
    Str itemName;
    Str itemDesc;
    Str itemIcon;
    Str bigItemIcon;
    S32 itemFunc = 0; ///< an `ItemFuncType`
    S32 ifCanUse = 0; ///< 1 offers the use button
    S32 ifCanBuy = 0; ///< 1 offers the buy button and the price
    S32 sellCurrencyId = 0;
    S32 sellPrice = 0;
    S32 showLevel = 0;
    Watchable<S32> itemNum;
};

/// The item offered to a player who lacks stamina, attack points or protection.
struct ItemNotEnoughAlertInfoData {
    Watchable<S32> bagItemID;
    Watchable<S32> itemID;
    Watchable<Str> itemTips;
    Watchable<Str> itemName;
    Watchable<Str> itemDesc;
    Watchable<Str> itemIcon;
    Watchable<S32> sellCurrencyId;
    Watchable<S32> sellPrice;
    Watchable<S32> itemNum;
};

/// An item of the mall.
struct MallItemInfo {
    S32 mallItemID = 0;
    Str mallItemName;
    Str mallItemDesc;
    S32 itemID = 0;
    S32 itemDiscount = 0; ///< percent of the full price to pay
    Str itemIcon;
    S32 sellCurrencyId = 0;
    S32 discountPrePrice = 0;  ///< the full price
    S32 discountNextPrice = 0; ///< the price to pay
};

/// An offer of the pub.
struct PubItemInfo {
    S32 pubItemID = 0;
    Str pubItemName;
    Str pubItemDesc;
    S32 itemType = 0;
    S32 itemID = 0;
    Str itemIcon;
    S32 sellCurrencyId = 0;
    S32 sellPrePrice = 0;
    S32 leftBuyCount = 0;
};

/// A reward for a number of draws from one gacha machine.
struct GashaponAddupAwardData {
    S32 addupTimes = 0;
    S32 addupRewardKind = 0; ///< an attachment kind
    S32 addupRewardId = 0;
    S32 addupRewardCount = 0;
    Str itemIcon;
    S32 addupRewardState = 0; ///< non-zero once granted
};

/// A gacha machine.
struct GashaponInfo {
    S32 gashaponID = 0;
    Str gashaponName;
    Str gashaponDesc;
    S32 sellPushTag = 0; ///< 1 hot sale, 2 new
    S32 freeTimes = 0;
    Str gashaponIcon;
    Str gashaponBigIcon;
    S32 sellCurrencyId = 0;
    S32 sellPrice = 0;
    Str cardTicketName;
    S32 cardTicketCount = 0;
    S32 fetchTimes = 0;
    S32 presentTimes = 0;
    List<GashaponAddupAwardData> addupAwardPack;
};

/// A card won by a draw.
struct GashaponResultInfo {
    S32 cardID = 0;
    S16 cardKind; ///< 1 hero, 2 equipment
    S16 heroAttribute;
    S16 equipmentType;
    Str cardName;
    Str cardDesc;
    Str itemIcon;
    Str bigItemIcon;
    S16 quality;
    S16 country;
    S32 hp = 0;
    S32 attack = 0;
    S32 defence = 0;
    Str skillInfo;
    S8 newCard;
};

} // namespace brisko
