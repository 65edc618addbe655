#pragma once

#include "model/records/CardRecords.h"
#include "model/records/FieldTypes.h"

// Fields are in wire order: moving or adding one changes the protocol.

namespace brisko {

/// A city on the world map.
struct QuestCityViewInfo {
    S32 cityId = 0;
    Str cityName;
    S32 icon = 0;
    S32 completeStatus = 0; ///< a `CompleteStatusType`
    S32 x = 0;
    S32 y = 0;
};

/// A mission of a city.
struct QuestMissionDetailInfoData {
    S32 missionId = 0;
    Str missionName;
    S32 completeStatus = 0; ///< a `CompleteStatusType`
};

/// An ordinary step of a mission.
struct QuestDetailInfoData {
    S32 questId = 0;
    Str questName;
    Str questDesc;
    Str questIndex;
    S32 questDiff = 0;
    S32 vimCost = 0;
    S32 moneyReward = 0;
    S32 expReward = 0;
    S32 score = 0; ///< percent done
    S8 viewable;   ///< non-zero when it can be performed
};

/// The step that ends a mission: an ordinary step and two more fields.
struct QuestBossDetailInfoData {
    S32 questId = 0;
    Str questName;
    Str questDesc;
    Str questIndex;
    S32 questDiff = 0;
    S32 vimCost = 0;
    S32 moneyReward = 0;
    S32 expReward = 0;
    S32 score = 0;
    S8 viewable;
    S16 bossAttribute;
    Str attributeNotice;
};

/// An item or fragment won.
struct ItemRewardInfoData {
    Str name;
    Str description;
    Str largeIcon;
    S32 level = 0;
};

/// A tower of the climb.
struct TowerInfoData {
    Str name;
    S32 towerId = 0;
    S32 icon = 0; ///< 0 for none
    Str desc;
    S32 baseMoney = 0;
    S32 baseExp = 0;
    S32 accomplishment = 0; ///< percent
    Str openDesc;
    S32 completeStatus = 0; ///< 0: entering needs the player's consent to `costDesc`
    Str costDesc;
};

/// A quest of a tower.
struct TowerQuestInfoData {
    S32 towerId = 0;
    S32 questId = 0;
    Str name;
    S32 vim = 0;
    S32 accomplistment = 0; ///< percent
    S32 cardCount = 0;      ///< places shown, which `cardList` may not fill
    List<CardRewardInfoData> cardList;
};

/// A card among the rewards at the top of a tower.
struct TowerCardRewardInfoData {
    S16 type;
    Str name;
    Str description;
    Str largeIcon;
    Str smallIconId;
    S16 quality;
    S32 level = 0;
    S16 heroAttribute;
    S16 heroCountry;
    S32 originalHealth = 0;
    S32 attack = 0;
    S32 armor = 0;
    Str skillInfo;
    S16 equipmentType;
    S32 count = 0;
};

/// An item among the rewards at the top of a tower.
struct TowerItemRewardInfoData {
    S32 type = 0; ///< an attachment kind
    Str name;
    Str description;
    Str largeIcon;
    Str smallIconId;
    S32 level = 0; ///< a `QualityType`
    S32 count = 0;
};

/// A row of the list of raid bosses.
struct PowerEnemyInfo {
    S32 powerEnemyId = 0;
    Str finderName;
    S32 finderLevel = 0;
    Str bossName;
    S32 bossLevel = 0;
    S32 maxLevel = 0;
    S32 battleKind = 0; ///< 0 going on, 1 won, 2 lost
    S32 awardKind = 0;  ///< the reward button: 1 none, 2 disabled, 3 enabled
    Long sendTime;      ///< milliseconds since the epoch
};

/// A raid boss, as its panel shows it.
struct PowerEnemyBaseInfo {
    S32 powerEnemyId = 0;
    S16 awakeKind; ///< 1 when awakened
    Str bossName;
    Str itemIcon;
    Str bigItemIcon;
    S32 bossLevel = 0;
    S32 maxLevel = 0;
    S16 attribute;
    S32 curHp = 0;
    S32 maxHp = 0;
    S32 escpaeTime = 0; ///< seconds, unlike every other duration
};

/// A player who has attacked a raid boss.
struct PowerEnemyAttackInfo {
    Long attackUserId;
    Str attackName;
    S32 attackLevel = 0;
    S32 attackDamage = 0;
    S32 attackCount = 0;
    S16 canInvite;
};

/// A row of the tomb list.
struct GraveInfo {
    S32 id = 0;
    Str name;
    S32 unlockLevel = 0;
    S32 payPrice = 0;
    S8 enable; ///< 0 while locked
    S8 newGrave;
};

/// The tomb being explored.
struct GraveDetailInfoData {
    S32 id = 0;
    Str name;
    Str desc;
    S32 unlockLevel = 0;
    S32 score = 0;
    S32 maxScore = 0;
    S32 goldReward = 0;
    S32 expReward = 0;
    S32 completeReward = 0;
    S32 cdTime = 0; ///< milliseconds until the next step
};

/// The party that explores a tomb, and its rewards.
struct ExploreTeamInfoData {
    Str attackName;
    Str defendName;
    S32 curFriendCount = 0;
    S32 maxFriendCount = 0;
    Str friendInfo;
    S32 completeReward = 0;
    S32 completeFriendReward = 0;
    S8 exploreEnable;
    S8 teamEnable;
};

/// An opponent in the arena.
struct ArenaInfo {
    Long userId;
    Str roleName;
    S32 level = 0;
    S32 groupAttack = 0;
    S32 groupArmor = 0;
};

/// A piece of a treasure.
struct PieceClientInfoData {
    S32 pieceId = 0;
    Str pieceSmallIcon;
    S32 pieceCount = 0;
};

/// A treasure with its one to six pieces.
struct TreasureTemplateClientInfo {
    Str name;
    S32 treasureId = 0;
    S16 status;
    S32 compoundNeedTime = 0; ///< milliseconds; above 0 while the pieces are being joined
    List<PieceClientInfoData> pieceClientInfo;
};

} // namespace brisko
