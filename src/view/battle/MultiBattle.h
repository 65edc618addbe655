#pragma once

#include "view/battle/VersusBattle.h"

namespace brisko {

class Head;

/// The versus intro of two teams, whose other members stand in columns beside the leaders.
class MultiBattle : public VersusBattle {
public:
    /// Filled at start-up.
    static inline Ref<SimpleClip> ANIM_PK;
    static inline Ref<SimpleClip> ANIM_FIGHT;

    /// `splashKind` is one of `YuDi`'s, or none.
    void refresh(const BattleRecord& record, int splashKind = 0);
    void clear() override;

private:
    Clips clips() const override { return {ANIM_PK, ANIM_FIGHT}; }
    void createHeads() override;
    QPointF flyInMargin() const override;

    /// Adds a column with the side's next four heads.
    void addColumn(const Placement& placement, std::vector<Head*>& side, const char* headName);
    void waitForIntro();

    std::vector<Group*> columns;
    /// Of the slots after the leader's.
    std::vector<Head*> selfHeads;
    std::vector<Head*> enemyHeads;
};

} // namespace brisko
