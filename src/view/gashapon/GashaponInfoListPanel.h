#pragma once

#include "components/BaseView.h"
#include "model/cards/CardData.h"

namespace brisko {

class AdvanceScroller;
class DataGroup;

/// All the cards of a draw that gave several, shown when their reveal has closed.
class GashaponInfoListPanel : public BaseView {
public:
    /// Does not show the panel.
    void setGashaponResult(const List<CardData>& cards);
    void hide() { setVisible(false); }

private:
    void createChildren() override;

    AdvanceScroller* scroller = nullptr;
    DataGroup* infoList = nullptr;
};

} // namespace brisko
