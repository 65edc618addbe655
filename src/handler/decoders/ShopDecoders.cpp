/*
 * Fills the routing tables for the item, mall, pub and gashapon replies. Apart from one gashapon
 * reply, the decoded values go to the event bus as they are, so the signatures in ApplicationCMD
 * must match these messages exactly.
 */
#include "handler/GashaponHandler.h"
#include "handler/decoders/Routing.h"
#include "net/GashaponMessages.h"
#include "net/ItemMessages.h"
#include "net/MallMessages.h"
#include "net/PubMessages.h"

namespace brisko {

void ItemGCMessage::collectObservers() {
    publish(GC_BAG_ITEM_LIST, ApplicationCMD::GC_BAG_ITEM_LIST);
    publish(GC_UPDATE_ITEM, ApplicationCMD::GC_UPDATE_ITEM);
    publish(GC_ITEM_DETAIL, ApplicationCMD::GC_ITEM_DETAIL);
}

void MallGCMessage::collectObservers() {
    publish(GC_MALL_ITEM_LIST, ApplicationCMD::GC_MALL_ITEM_LIST);
    publish(GC_MALL_ITEM_DETAIL, ApplicationCMD::GC_MALL_ITEM_DETAIL);
}

void PubGCMessage::collectObservers() {
    publish(GC_PUB_ITEM_DETAIL, ApplicationCMD::GC_PUB_ITEM_DETAIL);
    publish(GC_PUB_ITEM_LIST, ApplicationCMD::GC_PUB_ITEM_LIST);
}

void GashaponGCMessage::collectObservers() {
    publish(GC_OPEN_GASHAPON, ApplicationCMD::GC_OPEN_GASHAPON);
    // The key for bought cards carries a List<CardData>, so this reply goes to GashaponHandler
    // instead of being published with its own values.
    react(GC_BUY_GASHAPON, GashaponHandler::GC_BUY_GASHAPON);
    publish(GC_UPDATE_GASHAPON, ApplicationCMD::GC_UPDATE_GASHAPON);
    publish(GC_CARD_INFO, ApplicationCMD::GC_CARD_INFO);
}

} // namespace brisko
