/*
 * Fills the routing tables for the common, player, gamefunc, notice, guide, prize and monthprize
 * replies. Most player replies go to handler functions, while those whose values can be passed on
 * as they are go straight to the event bus. A few are decoded and then dropped. The order of the
 * lines within a table carries no data from one to the next, but each reply must be paired with a
 * key or function that takes its values.
 */
#include "handler/CommonHandler.h"
#include "handler/GamefuncHandler.h"
#include "handler/GuideHandler.h"
#include "handler/MonthprizeHandler.h"
#include "handler/PlayerHandler.h"
#include "handler/decoders/Routing.h"
#include "net/CommonMessages.h"
#include "net/GamefuncMessages.h"
#include "net/GuideMessages.h"
#include "net/MonthprizeMessages.h"
#include "net/NoticeMessages.h"
#include "net/PlayerMessages.h"
#include "net/PrizeMessages.h"

namespace brisko {

void CommonGCMessage::collectObservers() {
    react(GC_SYSTEM_MESSAGE, CommonHandler::GC_SYSTEM_MESSAGE);
    publish(GC_CREATE_ROLE_MESSAGE, ApplicationCMD::GC_CREATE_ROLE_MESSAGE);
    // The diamond and gold shortages go to handler functions, whereas the vim, kill and avoidwar
    // shortages below are published with the details of an item for listeners to use.
    react(GC_DIAMOND_NOT_ENOUGTH, CommonHandler::GC_DIAMOND_NOT_ENOUGTH);
    react(GC_GOLD_NOT_ENOUGTH, CommonHandler::GC_GOLD_NOT_ENOUGTH);
    publish(GC_FUNCTION_BUTTON_ADDITIONAL_INFO, ApplicationCMD::GC_FUNCTION_BUTTON_ADDITIONAL_INFO);
    // The keys of these three shortages have identical argument types, so the compiler would
    // accept any of them for any of the three replies. Only the matching names keep the pairs
    // right.
    publish(GC_VIM_NOT_ENOUGTH, ApplicationCMD::GC_VIM_NOT_ENOUGTH);
    publish(GC_KILL_NOT_ENOUGTH, ApplicationCMD::GC_KILL_NOT_ENOUGTH);
    publish(GC_AVOIDWAR_NOT_ENOUGTH, ApplicationCMD::GC_AVOIDWAR_NOT_ENOUGTH);
}

void PlayerGCMessage::collectObservers() {
    react(GC_NOTIFY_EXCEPTION, PlayerHandler::GC_NOTIFY_EXCEPTION);
    react(GC_USER_UNIQUEKEY, PlayerHandler::GC_USER_UNIQUEKEY);
    react(GC_ROLE_LIST, PlayerHandler::GC_ROLE_LIST);
    publish(GC_FAKE_LOGIN, ApplicationCMD::GC_FAKE_LOGIN);
    publish(GC_RANDOM_NAME, ApplicationCMD::GC_RANDOM_NAME);
    publish(GC_PLAYER_QUERY_ACCOUNT, ApplicationCMD::GC_PLAYER_QUERY_ACCOUNT);
    // The bus key of this name has no arguments, so whatever values the reply carries reach
    // PlayerHandler alone and not the listeners of that key.
    react(GC_ENTER_SCENE, PlayerHandler::GC_ENTER_SCENE);
    react(GC_USER_INFO, PlayerHandler::GC_USER_INFO);
    react(GC_PROPERTY_CHANGED_NUMBER, PlayerHandler::GC_PROPERTY_CHANGED_NUMBER);
    // Only changes of numeric properties reach PlayerHandler; changes of string properties are
    // decoded and dropped here.
    ignore(GC_PROPERTY_CHANGED_STRING);
    react(GC_UP_LEVEL, PlayerHandler::GC_UP_LEVEL);
    react(GC_ASYNC_VIM, PlayerHandler::GC_ASYNC_VIM);
    react(GC_ASYNC_KILL, PlayerHandler::GC_ASYNC_KILL);
    react(GC_ASYNC_AVOIDWAR, PlayerHandler::GC_ASYNC_AVOIDWAR);
    react(GC_APPCHARGE_KINDS, PlayerHandler::GC_APPCHARGE_KINDS);
    react(GC_CHARGE_IPAD_CHECK, PlayerHandler::GC_CHARGE_IPAD_CHECK);
    react(GC_GET_UNUSED_QUICKER_RESULT, PlayerHandler::GC_GET_UNUSED_QUICKER_RESULT);
    react(GC_QUICKER_CREATE_RESULT, PlayerHandler::GC_QUICKER_CREATE_RESULT);
    // Two replies share this key, this one and GC_PLAYER_QUERY_ACCOUNT above. Both must therefore
    // decode to a single int, and a listener cannot tell from the event which of them arrived.
    publish(GC_PLAYER_CHARGE_DIAMOND, ApplicationCMD::GC_PLAYER_QUERY_ACCOUNT);
    react(GC_QUICKER_BAND_RESULT, PlayerHandler::GC_QUICKER_BAND_RESULT);
    react(GC_LOGIN_INVALID, PlayerHandler::GC_LOGIN_INVALID);
    publish(GC_OPEN_ACTIVITY_WINDOW, ApplicationCMD::GC_OPEN_ACTIVITY_WINDOW);
    react(GC_LOGIN_REPORT, PlayerHandler::GC_LOGIN_REPORT);
    react(GC_REGISTER_LOCAL_NOTIFICATION, PlayerHandler::GC_REGISTER_LOCAL_NOTIFICATION);
    react(GC_CANCEL_LOCAL_NOTIFICATION, PlayerHandler::GC_CANCEL_LOCAL_NOTIFICATION);
    react(GC_CANCEL_ALL_NOTIFICATION, PlayerHandler::GC_CANCEL_ALL_NOTIFICATION);
    react(GC_CHANGE_PLAYER_LOGIN, PlayerHandler::GC_CHANGE_PLAYER_LOGIN);
    react(GC_LOGIN_FAILED, PlayerHandler::GC_LOGIN_FAILED);
    react(GC_TELEPHONE_CHARGE, PlayerHandler::GC_TELEPHONE_CHARGE);
    publish(GC_PUSH_NOTITFICATION_SETTING, ApplicationCMD::GC_PUSH_NOTITFICATION_SETTING);
    react(GC_CHARGE_GRADE_REWARD_LIST, PlayerHandler::GC_CHARGE_GRADE_REWARD_LIST);
    publish(GC_DIRECT_CHARGE_SWITCH, ApplicationCMD::GC_DIRECT_CHARGE_SWITCH);
}

void GamefuncGCMessage::collectObservers() {
    react(GC_MAIN_MENU_FUNC, GamefuncHandler::GC_MAIN_MENU_FUNC);
    react(GC_HELP_MENU_FUNC, GamefuncHandler::GC_HELP_MENU_FUNC);
    react(GC_PUSH_MENU_FUNC, GamefuncHandler::GC_PUSH_MENU_FUNC);
    react(GC_SIGN_MENU_FUNC, GamefuncHandler::GC_SIGN_MENU_FUNC);
    publish(GC_GM_FUNC_LIST, ApplicationCMD::GC_GM_FUNC_LIST);
}

void NoticeGCMessage::collectObservers() {
    publish(GC_SYSTEM_NOTICE, ApplicationCMD::GC_SYSTEM_NOTICE);
}

void GuideGCMessage::collectObservers() {
    // A bus key of the same name exists, but this table does not publish under it. The reply
    // reaches GuideHandler first, and raising the key is left to code outside the table.
    react(GC_SHOW_GUIDE, GuideHandler::GC_SHOW_GUIDE);
}

void PrizeGCMessage::collectObservers() {
    publish(GC_CONTINUOUSLY_PRIZE_LIST, ApplicationCMD::GC_CONTINUOUSLY_PRIZE_LIST);
    // The key names both of its arguments as unused, yet they have to stay, because publish
    // demands the full list of the reply's values.
    publish(GC_CONTINUOUSLY_PRIZE_GET_SUCCESS, ApplicationCMD::GC_CONTINUOUSLY_PRIZE_GET_SUCCESS);
}

void MonthprizeGCMessage::collectObservers() {
    react(GC_MONTH_PRIZE_LIST, MonthprizeHandler::GC_MONTH_PRIZE_LIST);
    ignore(GC_MONTH_PRIZE_OPEN);
}

} // namespace brisko
