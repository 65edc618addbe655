#pragma once

#include "net/Message.h"

// A battle that the server has fought, for the client to play back.

namespace brisko {

BRISKO_REPLY(GC_PLAY_BATTLE_REPORT, Str report, S32 unused);

} // namespace brisko
