#pragma once

#include "framework/net/Long.h"

#include <QString>

namespace brisko {

/// The picture of the crest that stands for a player, 128 × 136. It is always the same one.
QString crestOf(Long userId);

} // namespace brisko
