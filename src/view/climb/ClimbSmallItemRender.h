#pragma once

#include "framework/ui/containers/ItemRender.h"

namespace brisko {

class ClimbProgress;
class Label;
struct TowerQuestInfoData;

/// The row of a tower's stage, with the cards that it can give.
class ClimbSmallItemRender : public Row<TowerQuestInfoData> {
public:
    void update(const TowerQuestInfoData& stage);

private:
    void createChildren() override;
    void draw(const TowerQuestInfoData& stage) override { update(stage); }
    void drawSlots(const TowerQuestInfoData& stage);
    void enter();

    Label* title = nullptr;
    Label* vim = nullptr;
    Group* rewardGroup = nullptr;
    ClimbProgress* progress = nullptr;
};

} // namespace brisko
