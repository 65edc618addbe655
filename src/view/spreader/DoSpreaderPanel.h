/*
 * Stacks three blocks in one scrolling column and passes incoming data straight to the first two;
 * the third takes none. Both update methods go through pointers that createChildren() sets, so the
 * children must exist before any data is handed over.
 */
#pragma once

#include "components/BaseView.h"
#include "view/spreader/SpreaderBlocks.h"
#include "view/spreader/SpreaderLayout.h"

namespace brisko {

/// The referral screen's first tab: the code, the rebate and the rules.
class DoSpreaderPanel : public BaseView {
public:
    void updataSpreadInfo(const SpreaderDataInfo& info) { spreadInfo->updataInfo(info); }
    void updataBackData(const SpreadBackData& rebate) { moneyBack->updataBackData(rebate); }

private:
    void createChildren() override {
        auto* blocks = add<AdvanceScroller>({.frame = SpreaderLayout::page})
                           ->add<VGroup>({.frame = {0, 0, Theme::screen.width}}, Theme::gap, HAlign::Center);
        // The order of adding is the order down the column.
        spreadInfo = blocks->add<SpreaderInfo>({.name = "spreadInfo"});
        moneyBack = blocks->add<MoneyBack>({.name = "moneyBack"});
        blocks->add<DescribeSpread>({.name = "desSpread"});
    }

    SpreaderInfo* spreadInfo = nullptr;
    MoneyBack* moneyBack = nullptr;
};

} // namespace brisko
