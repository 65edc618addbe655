#pragma once

#include "view/battle/VersusBattle.h"

namespace brisko {

/// The versus intro of one leader against another.
class SingleBattle : public VersusBattle {
public:
    /// Filled at start-up.
    static inline Ref<SimpleClip> ANIM_PK;
    static inline Ref<SimpleClip> ANIM_FIGHT;

    /// `splashKind` is one of `YuDi`'s; without one the intro starts at once.
    void refresh(const BattleRecord& record, int splashKind = 0);

private:
    Clips clips() const override { return {ANIM_PK, ANIM_FIGHT}; }
};

} // namespace brisko
