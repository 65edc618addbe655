/*
 * Declares the messages for referral lists, rewards and rebates. Drawing a particular reward takes
 * its `rewardID`; the other requests carry no fields, so their replies alone bring the data.
 */
#pragma once

#include "net/Message.h"

// Referrals.

namespace brisko {

inline namespace SpreadCGMessage {

BRISKO_REQUEST(CG_DRAW_SPREADER_DIAMOND);
BRISKO_REQUEST(CG_DRAW_SPREADER_REWARD, S32 rewardID);
BRISKO_REQUEST(CG_SPREAD_LIST);
BRISKO_REQUEST(CG_SPREAD_REWARD_INFO);
BRISKO_REQUEST(CG_SPREADER_MAIN_UI);

} // namespace SpreadCGMessage

BRISKO_REPLY(GC_SPREAD_LIST, S32 unused, List<SpreadUserData> players);
BRISKO_REPLY(GC_SPREAD_REWARD_INFO, S32 currRecord, Str recordDesc, List<SpreaderRewardData> steps);
BRISKO_REPLY(GC_SPREAD_CHARGE_REWARD_INFO, SpreadBackData rebate);
BRISKO_REPLY(GC_SPREADER_SELF_INFO, SpreaderDataInfo card);

} // namespace brisko
