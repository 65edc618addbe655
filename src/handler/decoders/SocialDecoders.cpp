/*
 * Fills the routing tables for the sociality, message, scorerank, weibo and spread replies. Nearly
 * all of them are published unchanged, which ties each ApplicationCMD signature to its message at
 * compile time. The two reward replies given to WeiboHandler and SpreadHandler are the exceptions,
 * and their handler functions receive the decoded values directly.
 */
#include "handler/SpreadHandler.h"
#include "handler/WeiboHandler.h"
#include "handler/decoders/Routing.h"
#include "net/MessageMessages.h"
#include "net/ScorerankMessages.h"
#include "net/SocialityMessages.h"
#include "net/SpreadMessages.h"
#include "net/WeiboMessages.h"

namespace brisko {

void SocialityGCMessage::collectObservers() {
    publish(GC_QUERY_FRIENDS_LIST_RESPONSE, ApplicationCMD::GC_QUERY_FRIENDS_LIST_RESPONSE);
    publish(GC_QUERY_RECOMMEND_FRIENDS_LIST_RESPONSE, ApplicationCMD::GC_QUERY_RECOMMEND_FRIENDS_LIST_RESPONSE);
    publish(GC_FRIEND_SYSTEM_CONSTANTS, ApplicationCMD::GC_FRIEND_SYSTEM_CONSTANTS);
    publish(GC_DELETE_FRIEND_RESPONSE, ApplicationCMD::GC_DELETE_FRIEND_RESPONSE);
    publish(GC_MAKE_FRIEND_APPLICATION_RESPONSE, ApplicationCMD::GC_MAKE_FRIEND_APPLICATION_RESPONSE);
}

void MessageGCMessage::collectObservers() {
    // The key's first int is named unused but must remain, since the list, the total and the box
    // type are matched by position behind it.
    publish(GC_MESSAGE_LIST, ApplicationCMD::GC_MESSAGE_LIST);
    publish(GC_MESSAGE_DELETED, ApplicationCMD::GC_MESSAGE_DELETED);
}

void ScorerankGCMessage::collectObservers() {
    publish(GC_OPEN_RANK, ApplicationCMD::GC_OPEN_RANK);
    publish(GC_LOOK_RANK, ApplicationCMD::GC_LOOK_RANK);
    publish(GC_OPEN_SCORE_REWARD, ApplicationCMD::GC_OPEN_SCORE_REWARD);
    publish(GC_OPEN_RANK_REWARD, ApplicationCMD::GC_OPEN_RANK_REWARD);
}

void WeiboGCMessage::collectObservers() {
    publish(GC_WEIBO_RESULT, ApplicationCMD::GC_WEIBO_RESULT);
    publish(GC_WEIBO_CONTENT, ApplicationCMD::GC_WEIBO_CONTENT);
    publish(GC_WEIBO_LIST, ApplicationCMD::GC_WEIBO_LIST);
    // The card reward goes through WeiboHandler, while the item reward below is published
    // directly: its key takes the decoded item record as it is.
    react(GC_WEIBO_CARD_REWARD, WeiboHandler::GC_WEIBO_CARD_REWARD);
    publish(GC_WEIBO_ITEM_REWARD, ApplicationCMD::GC_WEIBO_ITEM_REWARD);
}

void SpreadGCMessage::collectObservers() {
    publish(GC_SPREAD_LIST, ApplicationCMD::GC_SPREAD_LIST);
    // Of the spread replies only this one has a handler function; a bus key of the same name
    // exists, but this table does not raise it.
    react(GC_SPREAD_REWARD_INFO, SpreadHandler::GC_SPREAD_REWARD_INFO);
    publish(GC_SPREAD_CHARGE_REWARD_INFO, ApplicationCMD::GC_SPREAD_CHARGE_REWARD_INFO);
    publish(GC_SPREADER_SELF_INFO, ApplicationCMD::GC_SPREADER_SELF_INFO);
}

} // namespace brisko
