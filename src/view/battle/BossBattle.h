#pragma once

#include "framework/ui/containers/Group.h"
#include "view/battle/BattleRecord.h"

namespace brisko {

class BaseLoadingBar;
class Button;
class HeadEx;
class Label;
class PlayerInfo;
class YuDi;

/// A boss battle, round by round: the splash, the player's heads under the boss and its bar, and a skip button.
class BossBattle : public Group {
public:
    void refresh(const BattleRecord& record);
    /// Also cancels a playback that is running.
    void clear();

protected:
    /// Of the five heads.
    static constexpr double FRONT_ROW_Y = 630;
    static constexpr double BACK_ROW_Y = 764;

    /// Adds the player's heads, named by slot and stacked with the lower ones in front, and whatever else belongs with
    /// them.
    virtual void createHeads() = 0;
    virtual void registerHeads(const Callback<>& onEnd) = 0;
    virtual void playRounds(const std::optional<BattleRounds>& rounds) = 0;

    /// Adds the player's heads, by slot: where the middle of each one's top edge stands.
    void addHeads(const std::vector<QPointF>& places);

    Group* display = nullptr;
    HeadEx* bossHead = nullptr;
    std::vector<HeadEx*> selfHeads;

private:
    void createChildren() override;

    void start();
    void fillHeads();
    void skip();
    void playOver();

    Label* txtBossName = nullptr;
    Group* groupHP = nullptr;
    PlayerInfo* selfInfo = nullptr;
    YuDi* yudi = nullptr;
    Button* button = nullptr;

    BaseLoadingBar* bossBar = nullptr;
    BattleRecord record_;
    bool registered_ = false;
};

/// With nine heads.
class BossSingleBattle : public BossBattle {
    void createHeads() override;
    void registerHeads(const Callback<>& onEnd) override;
    void playRounds(const std::optional<BattleRounds>& rounds) override;
};

/// With five heads; the units of the other slots are not shown.
class BossMultiBattle : public BossBattle {
    void createHeads() override;
    void registerHeads(const Callback<>& onEnd) override;
    void playRounds(const std::optional<BattleRounds>& rounds) override;
};

} // namespace brisko
