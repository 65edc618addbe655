#pragma once

#include "framework/net/Long.h"

namespace brisko {

/// Asks the player whether to pay for a fallen hero's return, and on OK asks the server for it.
void offerRevival(int cost, Long heroId);

} // namespace brisko
