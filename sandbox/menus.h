#pragma once

#include "sandbox/base/Call.h"

// What features change about the home screen's buttons.

namespace brisko::sandbox {

/// Puts a count on the help button of a `GameFuncType`; 0 takes it off. It is kept for later sign-ins.
void setBadge(Call& call, int funcId, int count);

/// Whether the raid button calls the player to a fight.
void setRaidAlarm(Call& call, bool raised);

} // namespace brisko::sandbox
