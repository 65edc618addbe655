#pragma once

#include "framework/ui/containers/ItemRender.h"
#include "model/cards/CardData.h"

namespace brisko {

class BitmapImage;
class FormItem;
class Label;

/// What the two kinds of row in a tower's final reward list have in common.
class ClimbRewardRender : public ItemRender {
protected:
    void createChildren() override;
    void drawReward(const QString& picture, const QString& name, int rarity, int count);
    /// The picture was tapped.
    virtual void showDetail() = 0;

private:
    BitmapImage* bg = nullptr;
    Label* rewardName = nullptr;
    FormItem* quality = nullptr;
    FormItem* number = nullptr;
};

/// Shows a `CardData`.
class ClimbCardRewardRender : public ClimbRewardRender {
public:
    void setData(const ListItem& item) override;

private:
    void createChildren() override;
    void showDetail() override;

    Label* attack = nullptr;
    Label* defence = nullptr;
    Label* blood = nullptr;
};

/// Shows a `TowerItemRewardInfoData`.
class ClimbItemRewardRender : public ClimbRewardRender {
public:
    void setData(const ListItem& item) override;

private:
    void showDetail() override;
};

} // namespace brisko
