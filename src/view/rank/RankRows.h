#pragma once

#include "framework/ui/containers/ItemRender.h"
#include "model/records/SocialRecords.h"

namespace brisko {

class BitmapImage;
class Button;
class Label;

/// The banner that leads to one leaderboard.
class ranktypeItemRender : public Row<ScoreRankInfo> {
    void createChildren() override;
    void draw(const ScoreRankInfo& board) override;

    Button* bt = nullptr;
    Label* btlabel = nullptr;
};

/// A place on a leaderboard. The first three wear a medal.
class RanklistItemRender : public Row<RankCell> {
    void createChildren() override;
    void draw(const RankCell& cell) override;

    BitmapImage* medal = nullptr;
    Label* mingci = nullptr;
    Label* mingcheng = nullptr;
    Label* jifen = nullptr;
};

/// A score reward with the board that it belongs to, which a claim must name.
struct ScoreReward {
    int ID = 0;
    Shared<ScoreRewardCell> data;
};

class JifenRewardItemRender : public Row<ScoreReward> {
    void createChildren() override;
    void draw(const ScoreReward& reward) override;
    void claim();

    Label* itemname = nullptr;
    Label* desc = nullptr;
    Button* bt = nullptr;
};

class PaihangRewardItemRender : public Row<RankRewardCell> {
    void createChildren() override;
    void draw(const RankRewardCell& reward) override;

    Label* itemname = nullptr;
    Label* desc = nullptr;
};

} // namespace brisko
