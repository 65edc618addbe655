#pragma once

#include "platform/core/Object.h"

namespace brisko {

class Sprite;

struct MakeHP {
    /// A change of hit points in picture digits, with its sign: a gain in green, a loss in red. Null for 0.
    static Ref<Sprite> Make(int change);
};

} // namespace brisko
