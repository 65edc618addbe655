/*
 * Fills the routing tables for the lineup, card and cardidentify replies. Each collectObservers
 * registers one decoder per message listed: publish sends the decoded values unchanged to the
 * event bus, react gives them to a handler function, and ignore decodes them and does nothing
 * more. A body that cannot be decoded is logged and goes no further on any of the three routes.
 */
#include "handler/CardHandler.h"
#include "handler/CardidentifyHandler.h"
#include "handler/decoders/Routing.h"
#include "net/CardMessages.h"
#include "net/CardidentifyMessages.h"
#include "net/LineupMessages.h"

namespace brisko {

void LineupGCMessage::collectObservers() {
    // An ignored reply still has its body decoded, so a malformed one shows up in the log although
    // nobody receives its values.
    ignore(GC_LINEUP_INFO);
    publish(GC_LINEUP_SMALL_ICONS, ApplicationCMD::GC_LINEUP_SMALL_ICONS);
    publish(GC_LINEUP_CLIENT_INFO, ApplicationCMD::GC_LINEUP_CLIENT_INFO);
    ignore(GC_LINEUP_EQUIPMENT_OPERATION_RESPONSE);
    ignore(GC_LINEUP_HERO_OPERATION_RESPONSE);
    publish(GC_QUERY_HERO_SLOT_EXPAND_INFO_RESPONSE, ApplicationCMD::GC_QUERY_HERO_SLOT_EXPAND_INFO_RESPONSE);
}

void CardGCMessage::collectObservers() {
    ignore(GC_HERO_CARD_MODEL_INFO);
    ignore(GC_EQUIPMENT_CARD_MODEL_INFO);
    ignore(GC_HERO_CARD_ENTITY);
    ignore(GC_EQUIPMENT_CARD_ENTITY);
    // A reply can be published only when its key lists exactly the reply's value types. One that
    // needs other treatment goes to a CardHandler function, which takes the values as separate
    // arguments in the order of the message's wires.
    react(GC_CARD_ENTITY_CLIENT_INFO, CardHandler::GC_CARD_ENTITY_CLIENT_INFO);
    publish(GC_SELECT_POLICY, ApplicationCMD::GC_SELECT_POLICY);
    ignore(GC_SET_SELECT_POLICY_RESPONSE);
    publish(GC_CARD_ENTITY_LIST, ApplicationCMD::GC_CARD_ENTITY_LIST);
    publish(GC_CARD_SACRIFICE_RESPONSE, ApplicationCMD::GC_CARD_SACRIFICE_RESPONSE);
    publish(GC_QUERY_RESURRECT_COST_RESPONSE, ApplicationCMD::GC_QUERY_RESURRECT_COST_RESPONSE);
    react(GC_INIT_RECOMMEND_CARD_LIST, CardHandler::GC_INIT_RECOMMEND_CARD_LIST);
    react(GC_SHOW_CARD_INFO_PANEL, CardHandler::GC_SHOW_CARD_INFO_PANEL);
    publish(GC_RESURRECT_HERO_RESULT, ApplicationCMD::GC_RESURRECT_HERO_RESULT);
    react(GC_CARD_SACRIFICE_PROCESS, CardHandler::GC_CARD_SACRIFICE_PROCESS);
    publish(GC_CARD_ENTITY_LIST_FOR_SACRIFICE, ApplicationCMD::GC_CARD_ENTITY_LIST_FOR_SACRIFICE);
    publish(GC_CARD_DETAIL, ApplicationCMD::GC_CARD_DETAIL);
    publish(GC_QUERY_GROWTH_STUFF_CARD_LIST, ApplicationCMD::GC_QUERY_GROWTH_STUFF_CARD_LIST);
    react(GC_QUERY_GROWTH_AUXI_CARD, CardHandler::GC_QUERY_GROWTH_AUXI_CARD);
    react(GC_CARD_GROWTH_RESPONSE, CardHandler::GC_CARD_GROWTH_RESPONSE);
    react(GC_STUFF_CARD_ENTITY_CLIENT_INFO, CardHandler::GC_STUFF_CARD_ENTITY_CLIENT_INFO);
    react(GC_CARD_GROWTH_PROCESS, CardHandler::GC_CARD_GROWTH_PROCESS);
    ignore(GC_QUERY_BAPTIZE_CARD_LIST);
    react(GC_QUERY_BAPTIZE_HELP_CARD_LIST, CardHandler::GC_QUERY_BAPTIZE_HELP_CARD_LIST);
    publish(GC_CARD_BAPTIZE_RESPONSE, ApplicationCMD::GC_CARD_BAPTIZE_RESPONSE);
    publish(GC_CARD_ENTITY_LIST_NEWLY, ApplicationCMD::GC_CARD_ENTITY_LIST_NEWLY);
}

void CardidentifyGCMessage::collectObservers() {
    // The key takes an int, a list of entries and another int, so the reply has to decode to just
    // these three, in this order.
    publish(GC_CARD_IDENTIFY_LIST, ApplicationCMD::GC_CARD_IDENTIFY_LIST);
    react(GC_CARD_IDENTIFY_INFO, CardidentifyHandler::GC_CARD_IDENTIFY_INFO);
}

} // namespace brisko
