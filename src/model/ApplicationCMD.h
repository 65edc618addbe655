/*
 * Declares one constant per event, whose type lists the event's arguments and whose text names it.
 * BRISKO_KEY turns a function-like signature into a BusKey by way of KeyFor. The decoder tables
 * pass many of these keys to MessageReceiver::publish, which accepts a key only if its types equal
 * the reply's decoded value types, in order. Changing such a signature therefore breaks the build
 * until the message agrees, while a reply routed to a handler function has no such tie to the key
 * of its name. Parameter names are for the reader and leave no trace in the type.
 */
#pragma once

#include "framework/mvc/BusKey.h"
#include "model/records/RecordsFwd.h"

namespace brisko {

// Declarations are enough here, because a key only names its argument types. Code that builds or
// reads a ByteArray or a CardData has to include the full definition.
class ByteArray;
struct CardData;

/// The keys of the event bus, each with the arguments that are published under it. A reply's key
/// bears the message's name, but its arguments need not be the message's values.
namespace ApplicationCMD {

// A key is written like a function, so that its arguments have names.
template <class Signature>
struct KeyFor;

// Takes the parameter list out of a function type. KeyFor<void(int cardType, QString name)>::Type
// is BusKey<int, QString>. As in any function type, a top-level const on a parameter is dropped.
template <class... Args>
struct KeyFor<void(Args...)> {
    using Type = BusKey<Args...>;
};

// The text is made from the constant's own name, so CHAT gets "ApplicationCMD_CHAT" and renaming a
// constant changes its text too. The variadic part lets an argument list contain commas. Being
// inline, each constant is one object shared by all source files that include this header.
#define BRISKO_KEY(name, ...) inline constexpr KeyFor<void(__VA_ARGS__)>::Type name("ApplicationCMD_" #name)

// Raised by the client itself
BRISKO_KEY(GAMEWORLD_INITIALIZED);
// With nothing after the name the signature becomes void() and the key a BusKey<>, an event that
// tells only that something happened.
BRISKO_KEY(USER_DELAY_TIME_UPDATE);
BRISKO_KEY(PLAYER_DETAIL);
BRISKO_KEY(MAIN_FUN_LIST, int bottomBarIndex);
BRISKO_KEY(CLICK_SOUND);
BRISKO_KEY(CC_CLICK_GM_FUNC, Shared<GmFuncInfoData> command);
BRISKO_KEY(CARD_DATA_SELECTED, int position);
// The id of a single card is a Long, while ids such as bagItemID are int. publish compares types
// exactly, so the two cannot stand in for each other in a published key.
BRISKO_KEY(GC_QUERY_SEND_CARD_ENTITY_ID, Long cardId);
BRISKO_KEY(GC_QUERY_GROWTH_HELP_CARD, Long cardId, QString largeIcon);
BRISKO_KEY(ASSIST_DATA, Shared<CardData> card);
BRISKO_KEY(BOSS_REPORT_CLOSE);
// Written out because the text differs from the constant's name; the macro would produce
// "ApplicationCMD_REWARD_NEXT".
inline constexpr BusKey<> REWARD_NEXT{"ApplicationCMD_GC_REWARD_CARD_ITEM"};
BRISKO_KEY(RAID_BATTLE_CLOSE_REWARD);
BRISKO_KEY(IOS_BACK_LOGIN_SCEEN);
BRISKO_KEY(CHAT, int scope, QString speaker, QString text);
BRISKO_KEY(CONNECT_ZEPH_SOCKET_SERVER, QString host, int port);
BRISKO_KEY(SEND_MESSAGE_TO_ZEPH_SERVER, int commandId, ByteArray body);

// Common replies
BRISKO_KEY(GC_CREATE_ROLE_MESSAGE, QString refusal);
BRISKO_KEY(GC_FUNCTION_BUTTON_ADDITIONAL_INFO, List<FunctionButtonAdditionalInfo> badges);
// This key and the next two have the same nine arguments, so a listener function written for one
// fits all three. For the same reason the compiler cannot notice when two of these keys are mixed
// up.
BRISKO_KEY(GC_VIM_NOT_ENOUGTH, int bagItemID, int itemID, QString itemTips, QString itemName, QString itemDesc,
           QString itemIcon, int sellCurrencyId, int sellPrice, int itemNum);
BRISKO_KEY(GC_KILL_NOT_ENOUGTH, int bagItemID, int itemID, QString itemTips, QString itemName, QString itemDesc,
           QString itemIcon, int sellCurrencyId, int sellPrice, int itemNum);
BRISKO_KEY(GC_AVOIDWAR_NOT_ENOUGTH, int bagItemID, int itemID, QString itemTips, QString itemName, QString itemDesc,
           QString itemIcon, int sellCurrencyId, int sellPrice, int itemNum);

// Player replies
BRISKO_KEY(GC_FAKE_LOGIN, List<FakeNameTemplateData> names);
BRISKO_KEY(GC_RANDOM_NAME, QString roleName);
// Written out to keep a text that the macro would not give. PlayerGCMessage publishes both
// GC_PLAYER_QUERY_ACCOUNT and GC_PLAYER_CHARGE_DIAMOND under this key, so the int may come from
// either reply.
inline constexpr BusKey<int> GC_PLAYER_QUERY_ACCOUNT{"ApplicationCMD_CG_PLAYER_CHARGE_DIAMOND"};
// Has its own text and no arguments. The reply of this name goes to PlayerHandler, so a listener
// learns of the event but gets none of the reply's values from it.
inline constexpr BusKey<> GC_ENTER_SCENE{"ApplicationCMD_ENTER_HOME"};
// Seven ints in a row are told apart by position alone. Exchanging maxVim and maxKill in a
// dispatch would compile and give each listener the wrong limit.
BRISKO_KEY(GC_UP_LEVEL, int level, int maxVim, int maxKill, int cardCount, int gold, int showCardCount, int unused);
BRISKO_KEY(GC_APPCHARGE_KINDS, QString productsJson);
BRISKO_KEY(GC_CHARGE_IPAD_CHECK, int pass, QString productId, QString transactionId, QString message);
// Flags in published replies are kept as int, the type in which they are decoded, because publish
// allows no conversion to bool. Listeners compare or convert the number themselves.
BRISKO_KEY(GC_OPEN_ACTIVITY_WINDOW, int open);
BRISKO_KEY(GC_PUSH_NOTITFICATION_SETTING, int enabled, int startHour, int endHour);
// The unused string cannot be removed here alone: the reply is published as it is and still
// carries that value.
BRISKO_KEY(GC_DIRECT_CHARGE_SWITCH, int offered, QString unused);

// Gamefunc replies
BRISKO_KEY(GC_GM_FUNC_LIST, List<GmFuncInfoData> commands);

// Item replies
BRISKO_KEY(GC_BAG_ITEM_LIST, List<BagItemInfo> items);
BRISKO_KEY(GC_UPDATE_ITEM, int bagItemID, int count);
BRISKO_KEY(GC_ITEM_DETAIL, QString name, QString description, QString icon);

// Mall replies
BRISKO_KEY(GC_MALL_ITEM_LIST, List<MallItemInfo> items);
BRISKO_KEY(GC_MALL_ITEM_DETAIL, int mallItemID, QString name, QString description, QString icon);

// Gashapon replies
BRISKO_KEY(GC_OPEN_GASHAPON, List<GashaponInfo> machines);
// GashaponHandler gets the reply of this name, not this key. A list of this type is what
// CardHelper::wrapAll makes from draw results and growth records, and it is empty when the two
// differ in number.
BRISKO_KEY(GC_BUY_GASHAPON, List<CardData> cards);
BRISKO_KEY(GC_UPDATE_GASHAPON, Shared<GashaponInfo> machine);
// The figures come in the order health, attack, armor, as in GC_PUB_ITEM_DETAIL. Other code uses
// attack, armor, health, so a call copied from there would compile with the figures in the wrong
// places.
BRISKO_KEY(GC_CARD_INFO, int type, int heroAttribute, int equipmentType, QString name, QString description,
           QString largeIcon, int quality, int country, int health, int attack, int armor,
           Shared<GrowthInfoData> growth);

// Pub replies
BRISKO_KEY(GC_PUB_ITEM_DETAIL, int pubItemID, int type, int heroAttribute, int equipmentType, QString name,
           QString description, QString largeIcon, int quality, int country, int health, int attack, int armor);
BRISKO_KEY(GC_PUB_ITEM_LIST, int refreshMs, int resetsLeft, int resetCurrencyId, int resetPrice,
           List<PubItemInfo> items);

// Lineup replies
BRISKO_KEY(GC_LINEUP_SMALL_ICONS, List<QString> icons, int slotCount, List<int> statuses);
// Here the totals run attack, armor, health, unlike in GC_CARD_INFO, where health comes first.
BRISKO_KEY(GC_LINEUP_CLIENT_INFO, Shared<HeroSlotClientInfo> info, int attackTotal, int armorTotal, int healthTotal,
           Shared<GrowthInfoData> growth);
BRISKO_KEY(GC_QUERY_HERO_SLOT_EXPAND_INFO_RESPONSE, int levelNeeded, int friendsNeeded, int friends);

// Card replies
BRISKO_KEY(GC_CARD_ENTITY_CLIENT_INFO, Shared<CardData> cardOrNull, int newFlag);
BRISKO_KEY(GC_SELECT_POLICY, Shared<SelectPolicyClientInfo> policy);
BRISKO_KEY(GC_CARD_ENTITY_LIST, List<CardEntitySimpleClientInfo> rows, int total, int start, int max);
// The commit flag is an int here because the reply is published directly. GC_CARD_GROWTH_RESPONSE
// can use a bool, as its reply goes to a handler function first.
BRISKO_KEY(GC_CARD_SACRIFICE_RESPONSE, int code, int needExp, int offerExp, int cost, int commit);
BRISKO_KEY(GC_QUERY_RESURRECT_COST_RESPONSE, int cost, Long id);
BRISKO_KEY(GC_SHOW_CARD_INFO_PANEL, Shared<CardData> card, int newFlag);
BRISKO_KEY(GC_RESURRECT_HERO_RESULT, Long id);
// The two cards have the same type, so their order matters: the state before comes first, then the
// state after. The unused ints hold the place in front of levelType, which is the seventh
// argument.
BRISKO_KEY(GC_CARD_SACRIFICE_PROCESS, Shared<CardData> before, Shared<CardData> after, int unused1, int unused2,
           int unused3, int unused4, int levelType);
// The fourth value is unused here but is max in GC_CARD_ENTITY_LIST, and a fifth, the fee,
// follows. A listener for one list therefore cannot simply be attached to the other.
BRISKO_KEY(GC_CARD_ENTITY_LIST_FOR_SACRIFICE, List<CardEntitySimpleClientInfo> rows, int total, int start, int unused,
           int fee);
BRISKO_KEY(GC_CARD_DETAIL, Shared<CardDetail> detail);
BRISKO_KEY(GC_QUERY_GROWTH_STUFF_CARD_LIST, List<CardEntityKindClientInfo> rows);
BRISKO_KEY(GC_QUERY_GROWTH_AUXI_CARD, Shared<CardData> card, int newFlag, int count, QString text);
BRISKO_KEY(GC_CARD_GROWTH_RESPONSE, int code, int value, int cost, QString text, bool commit);
// A listener has to test the card before using it, as the argument's name says.
// CardHelper::wrapFirst yields such a null pointer when either of its lists is empty.
BRISKO_KEY(GC_STUFF_CARD_ENTITY_CLIENT_INFO, Shared<CardData> cardOrNull, int newFlag);
// The card comes with two sets of attributes of the same type, before and after, and nothing but
// their order tells a listener which is which.
BRISKO_KEY(GC_CARD_GROWTH_PROCESS, Shared<CardData> card, int newFlag, Shared<HeroCardAttrData> before,
           Shared<HeroCardAttrData> after);
// The elements of a List<CardData> are Shared pointers. A listener that alters a card alters it
// for everyone who holds the same pointer.
BRISKO_KEY(GC_QUERY_BAPTIZE_HELP_CARD_LIST, List<CardData> cards);
// The unused second int stays because the reply is published whole; cost is the third value and
// commit the fourth.
BRISKO_KEY(GC_CARD_BAPTIZE_RESPONSE, int code, int unused, int cost, int commit);
BRISKO_KEY(GC_CARD_ENTITY_LIST_NEWLY, List<CardEntitySimpleClientInfo> rows, int total, int start, int max);

// Quest replies
BRISKO_KEY(GC_ALL_CITY_LIST, List<QuestCityViewInfo> cities);
BRISKO_KEY(GC_CITY_DETAIL, int cityId, QString cityName, List<QuestMissionDetailInfoData> missions);
BRISKO_KEY(GC_QUEST_EXEC_RESULT, int result);
// A quest reward has separate keys for a card, an item and plain gains. All three carry exp and
// gold, so a listener need not wait for a second event to learn them.
BRISKO_KEY(GC_QUEST_CARD_REWARD, Shared<CardData> card, int exp, int gold);
BRISKO_KEY(GC_QUEST_FRAGMENT_REWARD, Shared<ItemRewardInfoData> item, int exp, int gold);
BRISKO_KEY(GC_QUEST_EXP_GOLE_REWARD, int exp, int gold);
BRISKO_KEY(GC_MISSION_DETAIL_NEW, int missionId, QString missionName, int missionStatus,
           List<QuestDetailInfoData> quests, Shared<QuestBossDetailInfoData> boss);
// The ids come in pairs, city before mission: first the pair named res, then the next one. All
// five arguments are ints, so the compiler does not notice a changed order.
BRISKO_KEY(GC_MISSION_PASSED_INFO_NEW, int resCityId, int resMissionId, int nextCityId, int nextMissionId,
           int needCity);
BRISKO_KEY(GC_QUEST_BATTLE_REPORT_NEW, QString battleReport, int playNow);
BRISKO_KEY(GC_POWERENEMY_QUEST_EXP_GOLE_REWARD, int exp, int gold);

// Cardidentify replies
BRISKO_KEY(GC_CARD_IDENTIFY_LIST, int cardType, List<CardIdentifyClientInfo> entries, int total);
BRISKO_KEY(GC_CARD_IDENTIFY_INFO, Shared<CardData> card);

// Arena replies
BRISKO_KEY(GC_ARENA_HELP_MSG, int attack, int armor, int health);
BRISKO_KEY(GC_ARENA_LIST, List<ArenaInfo> opponents);
BRISKO_KEY(GC_OPEN_ENEMY, List<ArenaInfo> rivals);
// The challenger's id and name come before the target's, and the gains of a win before those of a
// loss. Both halves have the same types, so swapped sides would go unnoticed by the compiler.
BRISKO_KEY(GC_ARENA_VIEW, Long challengerId, QString challengerName, Long targetId, QString targetName, int winExp,
           int winMoney, QString info, int loseExp, int loseMoney);

// Treasure replies
BRISKO_KEY(GC_QUERY_TREASURE_INFO_RESPONSE, Shared<TreasureTemplateClientInfo> treasure);
BRISKO_KEY(GC_TREASURE_NAME_LIST, List<QString> names);
BRISKO_KEY(GC_QUERY_TREASURE_RAID_LIST_RESPONSE, List<FriendSimpleInfoEntity> holders);

// Sociality replies
BRISKO_KEY(GC_QUERY_FRIENDS_LIST_RESPONSE, List<FriendInfo> friends, int total);
BRISKO_KEY(GC_QUERY_RECOMMEND_FRIENDS_LIST_RESPONSE, List<FriendInfo> players, int hideRefresh);
BRISKO_KEY(GC_FRIEND_SYSTEM_CONSTANTS, QString defaultApplication, int maxTextLength, int maxFriends,
           QString noFriendTip, QString searchTip);
BRISKO_KEY(GC_DELETE_FRIEND_RESPONSE, Long userId, int friendCount);
BRISKO_KEY(GC_MAKE_FRIEND_APPLICATION_RESPONSE, Long userId);

// Message replies
BRISKO_KEY(GC_MESSAGE_LIST, int unused, List<MessageEntity> mails, int total, int boxType);
BRISKO_KEY(GC_MESSAGE_DELETED, Long mailId);

// Explore replies
BRISKO_KEY(GC_EXPLORE_FRIEND_LIST, List<FriendInfo> friends, int totalCount);
BRISKO_KEY(GC_EXPLORE_GRAVE_DETAIL, Shared<GraveDetailInfoData> grave);
BRISKO_KEY(GC_EXPLORE_COMPLETE_INFO, QString tombname, int playergold, int friendgold);
BRISKO_KEY(GC_EXPLORE_TEAM_INFO, Shared<ExploreTeamInfoData> team);
// Both used counts come first and both limits after them. With 2 of 5 free tries and 1 of 3 paid
// tries used, the ints are 2, 1, 5, 3.
BRISKO_KEY(GC_ALL_GRAVE_LIST, int freetimesused, int paytimesused, int freetimesmax, int paytimesmax,
           List<GraveInfo> graves);
BRISKO_KEY(GC_EXPLORE_CARD_REWARD, Shared<CardData> card, int exp, int gold);
BRISKO_KEY(GC_EXPLORE_EXP_GOLE_REWARD, int exp, int gold);
BRISKO_KEY(GC_EXPLORE_FRAGMENT_REWARD, Shared<ItemRewardInfoData> item, int exp, int gold);
BRISKO_KEY(GC_EXPLORE_CONTINUE_CHECK, QString text);
BRISKO_KEY(GC_EXPLORE_EXEC_RESULT, int result);
BRISKO_KEY(GC_EXPLORE_COMPLETE_FAIL);
BRISKO_KEY(GC_EXPLORE_BATTLE_REPORT, QString battleReport);
BRISKO_KEY(GC_EXPLORE_CONTROL_MSG, int first, int second);
BRISKO_KEY(GC_POWERENEMY_EXPLORE_EXP_GOLE_REWARD, int exp, int gold);

// Notice replies
BRISKO_KEY(GC_SYSTEM_NOTICE, List<GameNoticeInfo> notices);

// Guide replies
BRISKO_KEY(GC_SHOW_GUIDE, int tourGuide, int guideType, List<GuideStepInfoData> steps);

// Prize replies
BRISKO_KEY(GC_CONTINUOUSLY_PRIZE_LIST, int prizeId, QString unused, QString startDate, QString endDate,
           int firstLoginFigure, int secondLoginFigure, List<ContinuouslyPrizeItemInfoData> prizes);
// Listeners can take this as a bare signal, but their functions still receive both values, because
// the reply is published with all it carries.
BRISKO_KEY(GC_CONTINUOUSLY_PRIZE_GET_SUCCESS, int unused, QString unusedText);

// Weibo replies
BRISKO_KEY(GC_WEIBO_RESULT, int unused1, QString unused2, QString unused3, QString unused4);
BRISKO_KEY(GC_WEIBO_CONTENT, QString appName, QString text);
BRISKO_KEY(GC_WEIBO_LIST, List<WeiboInfoData> services);
BRISKO_KEY(GC_WEIBO_CARD_REWARD, Shared<CardData> card);
BRISKO_KEY(GC_WEIBO_ITEM_REWARD, Shared<ItemRewardInfoData> item);

// Monthprize replies
BRISKO_KEY(GC_MONTH_PRIZE_LIST, Shared<MonthRewardData> calendar);

// Spread replies
BRISKO_KEY(GC_SPREAD_LIST, int unused, List<SpreadUserData> players);
BRISKO_KEY(GC_SPREAD_REWARD_INFO, Shared<SpreadRewardData> rewards);
BRISKO_KEY(GC_SPREAD_CHARGE_REWARD_INFO, Shared<SpreadBackData> rebate);
BRISKO_KEY(GC_SPREADER_SELF_INFO, Shared<SpreaderDataInfo> card);

// Powerenemy replies
BRISKO_KEY(GC_POWER_ENEMY_LIST, List<PowerEnemyInfo> bosses);
BRISKO_KEY(GC_POWER_ENEMY_PANEL, int viewId, Shared<PowerEnemyBaseInfo> boss);
BRISKO_KEY(GC_AWAKE_POWER_ENEMY_PANEL, Shared<PowerEnemyBaseInfo> boss);
BRISKO_KEY(GC_POWER_ENEMY_BATTLE_LIST, Shared<PowerEnemyBaseInfo> boss, List<PowerEnemyAttackInfo> attackers);
BRISKO_KEY(GC_POWER_ENEMY_DEATH);
BRISKO_KEY(GC_POWER_ENEMY_REWARD, List<CardData> cards);
BRISKO_KEY(GC_UPDATE_POWER_ENEMY_PANEL, Shared<PowerEnemyBaseInfo> boss);

// Climb replies
BRISKO_KEY(GC_TOWER_LIST, List<TowerInfoData> towers);
BRISKO_KEY(GC_TOWER_MODEL_LIST, List<int> soldierModelIds);
BRISKO_KEY(GC_TOWER_QUEST_BATTLE_REPORT, QString battleReport);
// Unlike the quest and explore card rewards, this one has no exp or gold beside the card;
// GC_TOWER_QUEST_EXP_GOLE_REWARD and GC_TOWER_QUEST_DATA_REWARD carry such figures.
BRISKO_KEY(GC_TOWER_QUEST_CARD_REWARD, Shared<CardData> card);
BRISKO_KEY(GC_TOWER_QUEST_DATA_REWARD, int exp, int gold, int kill, int vim, int rankType, int rankValue);
BRISKO_KEY(GC_TOWER_QUEST_DETAIL, int towerId, int questId, QString title, int accomplishment, int enable);
BRISKO_KEY(GC_TOWER_QUEST_EXP_GOLE_REWARD, int exp, int gold);
BRISKO_KEY(GC_TOWER_QUEST_FRAGMENT_REWARD, Shared<ItemRewardInfoData> item);
BRISKO_KEY(GC_TOWER_QUEST_PASSED_INFO, int towerId, int questId);
BRISKO_KEY(GC_TOWER_QUEST_LIST, QString towerName, int bgId, List<TowerQuestInfoData> quests);
BRISKO_KEY(GC_TOWER_QUEST_REWATD_END);
BRISKO_KEY(GC_TOWER_REWATD_LIST, List<CardData> cards, List<TowerItemRewardInfoData> items, int restart);
BRISKO_KEY(GC_CLIMB_POWERENEMY);

// Scorerank replies
BRISKO_KEY(GC_OPEN_RANK, List<ScoreRankInfo> rankings);
BRISKO_KEY(GC_LOOK_RANK, int rankId, QString name, QString description, int score, int position, List<RankCell> rows);
BRISKO_KEY(GC_OPEN_SCORE_REWARD, int rankId, int score, int position, int canClaimAll, List<ScoreRewardCell> rewards);
// Matches GC_OPEN_SCORE_REWARD up to canClaimAll, then adds a date as a Long before the list. The
// rows are of another type too, so the two events need separate listeners.
BRISKO_KEY(GC_OPEN_RANK_REWARD, int rankId, int score, int position, int canClaimAll, Long dateMs,
           List<RankRewardCell> rewards);

// Raised by reactions that no message reaches
BRISKO_KEY(GC_APPCHARGE_KINDS2, QString productsJson);
BRISKO_KEY(GC_OPEN_WEB_WINDOW, QString address);
BRISKO_KEY(GC_SPREADER_INFO, QString text);

// Heard, but raised by nobody
BRISKO_KEY(TEAM_WAR);
BRISKO_KEY(GC_PRIZE_EXIST);

// Reserved: neither raised nor heard
BRISKO_KEY(RAID_REWARD_COMPLETE);
// The keys of this group have no arguments. One that comes into use with data needs its arguments
// added here first, and must then be raised with exactly those types.
BRISKO_KEY(BATTLE);
BRISKO_KEY(GC_SHOW_SCENE_LIST);
BRISKO_KEY(GC_OPEN_GUILD_PANEL);
BRISKO_KEY(GC_SHOW_SHOPMALL_LIST);
BRISKO_KEY(GC_SHOW_SHOPMALL_ITEM);
BRISKO_KEY(GC_SHOW_SHOP_ITEM_LIST);
BRISKO_KEY(GC_SHOW_SHOP_ITEM);
BRISKO_KEY(GC_OPEN_ACTIVITY_DLG);
BRISKO_KEY(GC_ACTIVITY);
BRISKO_KEY(GC_DRAW_PRIZE);
BRISKO_KEY(GC_WAR_LIST);
BRISKO_KEY(GC_OPEN_FESTIVAL_GIFT);
BRISKO_KEY(GC_SHOW_FESTIVAL_PANEL);
BRISKO_KEY(GC_SHOW_CHARGE_PANEL);
BRISKO_KEY(TEXT_AREA_LINKED);
BRISKO_KEY(SHOW_TOUR_GUIDE_SELECTION);
BRISKO_KEY(SHOW_TOUR_GUIDE);
BRISKO_KEY(GC_SHOW_MISSION_TARGET_PANEL);
BRISKO_KEY(GC_PRIZE_USER_GET_SUCCESS);
BRISKO_KEY(GC_PRIZE_PLATFORM_GET_SUCCESS);
BRISKO_KEY(GC_PRIZE_LIST);
BRISKO_KEY(CD_TIME_DONE);
BRISKO_KEY(GC_GIFT_NEXT);
BRISKO_KEY(GC_GIFT_RECEIVE_SUCCESS);
BRISKO_KEY(GC_SHOW_HONOR_SHOP_ITEM_LIST);
BRISKO_KEY(GC_SHOW_HONOR_SHOP_ITEM);
BRISKO_KEY(GC_OPEN_LOTTERY);
BRISKO_KEY(SHOW_STORY);
BRISKO_KEY(GC_WORLD_TIME);
BRISKO_KEY(GC_OPEN_FRIEND);
BRISKO_KEY(GC_FRIEND_LIST);
BRISKO_KEY(GC_APPLY_LIST);
BRISKO_KEY(GC_ATTENTION_LIST);
BRISKO_KEY(GC_SEARCH_FRIEND);
BRISKO_KEY(GC_ADD_FRIEND);
BRISKO_KEY(GC_ADD_APPLY);
BRISKO_KEY(GC_ADD_ATTENTION);
BRISKO_KEY(GC_REMOVE_FRIEND);
BRISKO_KEY(GC_REMOVE_APPLY);
BRISKO_KEY(GC_REMOVE_ATTENTION);
BRISKO_KEY(GC_UPDATE_FRIEND);
BRISKO_KEY(GC_UPDATE_APPLY);
BRISKO_KEY(GC_UPDATE_ATTENTION);
BRISKO_KEY(GC_LOGOUT_FRIEND);
BRISKO_KEY(GC_LOGOUT_APPLY);
BRISKO_KEY(GC_LOGOUT_ATTENTION);
BRISKO_KEY(GC_RELATION_FUNC_UPDATE);
BRISKO_KEY(GC_RELATION_PLAYER_LOGIN);
BRISKO_KEY(GC_WORSHIP_PLANE);
BRISKO_KEY(GC_CHARGE_KINDS);
BRISKO_KEY(GC_UPDATE_SYNTHESIS_INDEX);
BRISKO_KEY(GC_SOUND_GROUP);
BRISKO_KEY(GC_INVITE_COMMENT);
BRISKO_KEY(GC_CONTINUOUSLY_PRIZE);
BRISKO_KEY(GC_GET_SERVER_LIST);
BRISKO_KEY(GC_TASKGUIDE_STATE);
BRISKO_KEY(GC_UPDATE_OPEN_SOUL_POOL_LOG);
BRISKO_KEY(GC_SHOW_SOUL_PANEL);
// Written out because its text does not follow from its name; the macro would give
// "ApplicationCMD_GC_SHOW_SOUL_INFO".
inline constexpr BusKey<> GC_SHOW_SOUL_INFO{"ApplicationCMD_GC_GET_SOUL_POOL"};
BRISKO_KEY(GC_TRIDENT_EFFECT);
BRISKO_KEY(GC_TRIDENT_ITEM);
BRISKO_KEY(GC_STUFF_COMPOUND);
BRISKO_KEY(GC_TRIDENT_COMPOUND);
BRISKO_KEY(GC_TRIDENT_BAG_UPDATE);
BRISKO_KEY(SEND_CARDINFOFLAG);
BRISKO_KEY(GC_MISSION_DETAIL);
BRISKO_KEY(GC_QUEST_BATTLE_REPORT);
BRISKO_KEY(GC_SPREAD_USER_REWARD_INFO);

#undef BRISKO_KEY

} // namespace ApplicationCMD
} // namespace brisko
