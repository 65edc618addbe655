/*
 * Fixes the wire layouts for listing raid bosses, opening the panel of one, attacking it and
 * collecting the award.
 */
#pragma once

#include "net/Message.h"

// Raid bosses. `viewId` is the screen to which the boss panel returns.

namespace brisko {

inline namespace PowerenemyCGMessage {

BRISKO_REQUEST(CG_POWER_ENEMY_LIST);
// The boss id comes first here, whereas `GC_POWER_ENEMY_PANEL` begins with `viewId`.
BRISKO_REQUEST(CG_POWER_ENEMY_PANEL, S32 powerEnemyId, S32 viewId);
BRISKO_REQUEST(CG_POWER_ENEMY_BATTLE_LIST, S32 powerEnemyId);
BRISKO_REQUEST(CG_POWER_ENEMY_ATTACK, S32 powerEnemyId);
BRISKO_REQUEST(CG_POWER_ENEMY_WHOLE_ATTACK, S32 powerEnemyId);
BRISKO_REQUEST(CG_FETCH_POWER_ENEMY_AWARD);
BRISKO_REQUEST(CG_INVITE_ALL_FRIEND, S32 powerEnemyId);
BRISKO_REQUEST(CG_FILL_KILL);
BRISKO_REQUEST(CG_POWER_ENEMY_FROM_TASK, S32 viewId);
BRISKO_REQUEST(CG_POWER_ENEMY_FROM_EXPLORE, S32 viewId);

} // namespace PowerenemyCGMessage

BRISKO_REPLY(GC_POWER_ENEMY_LIST, List<PowerEnemyInfo> bosses);
BRISKO_REPLY(GC_POWER_ENEMY_PANEL, S32 viewId, PowerEnemyBaseInfo boss);
BRISKO_REPLY(GC_AWAKE_POWER_ENEMY_PANEL, PowerEnemyBaseInfo boss);
BRISKO_REPLY(GC_POWER_ENEMY_BATTLE_LIST, PowerEnemyBaseInfo boss, List<PowerEnemyAttackInfo> attackers);
BRISKO_REPLY(GC_POWER_ENEMY_DEATH);
BRISKO_REPLY(GC_POWER_ENEMY_REWARD, List<CardRewardInfoData> rewards, List<GrowthInfoData> growths);
// Has the layout of `GC_AWAKE_POWER_ENEMY_PANEL`. Neither brings a `viewId`, so a panel that is
// refreshed has to keep the one it was opened with.
BRISKO_REPLY(GC_UPDATE_POWER_ENEMY_PANEL, PowerEnemyBaseInfo boss);

} // namespace brisko
