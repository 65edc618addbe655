#pragma once

#include "framework/ui/containers/ItemRender.h"
#include "model/records/RecordsFwd.h"

namespace brisko {

class BitmapImage;
class Button;
class Label;

/// A row of the boss list. A tap anywhere on it, its award button included, asks for the boss's panel.
class RaidBossItemRender : public Row<PowerEnemyInfo> {
private:
    void createChildren() override;
    void draw(const PowerEnemyInfo& powerEnemy) override;
    void drawState(int battleKind);
    void openPanel();

    BitmapImage* emblem = nullptr;
    Label* state = nullptr;
    Label* boss = nullptr;
    Label* master = nullptr;
    Label* datelabel = nullptr;
    Button* pricebt = nullptr;
};

} // namespace brisko
