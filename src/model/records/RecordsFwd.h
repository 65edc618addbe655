/*
 * Declares the record structs by name alone, so a header can hold them through `Shared` or `List`
 * without including their fields. This works because `isScalar` only compares types: for an
 * incomplete record it is false, and `List<UserInfo>` becomes a vector of `Shared<UserInfo>`. Code
 * that creates a record or reads a field must include the header named above its group.
 */
#pragma once

#include "model/records/FieldTypes.h"

// The names of all records, for headers that only pass them on.

namespace brisko {

// CardRecords.h
struct GrowthInfoData;
struct CardEntityClientInfo;
struct CardEntitySimpleClientInfo;
// Repeats the fields of `CardEntitySimpleClientInfo` without deriving from it, so a `Shared` of
// one does not convert to the other.
struct CardEntityBaptizeClientInfo;
struct CardEntityKindClientInfo;
struct HeroCardAttrData;
struct CardRewardInfoData;
struct CardIdentifyClientInfo;
struct CardDetail;
struct HeroCard;
struct EquipmentCard;
struct HeroCardEntity;
struct EquipmentCardEntity;
struct SelectPolicyClientInfo;

// PlayerRecords.h
struct UserInfo;
struct ChargeGradeRewardInfo;
struct FakeNameTemplateData;
struct ContinuouslyPrizeItemInfoData;
struct MonthPrizeInfo;
struct MonthRewardData;

// ShopRecords.h
struct BagItemInfo;
struct ItemNotEnoughAlertInfoData;
struct MallItemInfo;
struct PubItemInfo;
struct GashaponAddupAwardData;
struct GashaponInfo;
struct GashaponResultInfo;

// LineupRecords.h
struct EquipmentSlotClientInfoData;
struct HeroSlotClientInfo;
struct HeroSlot;
struct PetInfo;

// SocialRecords.h
struct FriendInfo;
struct FriendSimpleInfoEntity;
struct MessageEntity;
struct ScoreRankInfo;
struct RankCell;
struct ScoreRewardCell;
struct RankRewardCell;
struct WeiboInfoData;
struct SpreadUserData;
struct SpreaderRewardData;
struct SpreadRewardData;
struct SpreaderDataInfo;
struct SpreadBackData;

// AdventureRecords.h
struct QuestCityViewInfo;
struct QuestMissionDetailInfoData;
struct QuestDetailInfoData;
struct QuestBossDetailInfoData;
struct ItemRewardInfoData;
struct TowerInfoData;
// Its `cardList` holds `CardRewardInfoData` from the card group, shared by pointer like other
// records in a `List`.
struct TowerQuestInfoData;
struct TowerCardRewardInfoData;
struct TowerItemRewardInfoData;
struct PowerEnemyInfo;
struct PowerEnemyBaseInfo;
struct PowerEnemyAttackInfo;
struct GraveInfo;
struct GraveDetailInfoData;
struct ExploreTeamInfoData;
struct ArenaInfo;
struct PieceClientInfoData;
struct TreasureTemplateClientInfo;

// GuideRecords.h
struct GuideStepInfoData;
struct GameNoticeInfo;

// FuncRecords.h
struct GameFuncInfo;
struct FunctionButtonAdditionalInfo;
struct GmFuncInfoData;

} // namespace brisko
