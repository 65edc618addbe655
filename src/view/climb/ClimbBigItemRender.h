#pragma once

#include "framework/ui/containers/ItemRender.h"

namespace brisko {

class BitmapImage;
class ClimbProgress;
class Label;
struct TowerInfoData;

/// The row of a tower. A tap enters it, once the player has agreed to any cost.
class ClimbBigItemRender : public Row<TowerInfoData> {
    void createChildren() override;
    void draw(const TowerInfoData& tower) override;
    void enter();

    BitmapImage* icon = nullptr;
    Label* title = nullptr;
    Label* info = nullptr;
    Label* duration = nullptr;
    Label* txtMoney = nullptr;
    Label* txtXP = nullptr;
    ClimbProgress* progress = nullptr;
};

} // namespace brisko
