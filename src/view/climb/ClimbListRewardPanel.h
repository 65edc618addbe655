#pragma once

#include "components/BaseView.h"
#include "model/cards/CardData.h"

namespace brisko {

class AdvanceScroller;
class Button;
class DataGroup;

/// The cards and items won at the top of a tower.
class ClimbListRewardPanel : public BaseView {
public:
    /// Fills it without showing it. A `restart` of 1 lets the player stay on the stage.
    void update(const List<CardData>& cards, const List<TowerItemRewardInfoData>& items, int restart);
    void show() { setVisible(true); }

private:
    void createChildren() override;
    void onNext();
    void onRestart();

    AdvanceScroller* scroller = nullptr;
    DataGroup* cardList = nullptr;
    DataGroup* itemList = nullptr;
    Button* reStart = nullptr;
};

} // namespace brisko
