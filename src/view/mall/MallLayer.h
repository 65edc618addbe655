#pragma once

#include "components/BaseView.h"

namespace brisko {

class BitmapImage;
class GashaponPanel;
class MallPanel;
class PubPanel;
class RechargePanel;
class TabBar;

/// The shop: items, the gacha and the pub on three tabs, and the recharge panel over them.
class MallLayer : public BaseView {
public:
    /// The registered screen, made if need be.
    static MallLayer& instance();

    /// Always starts on the gacha tab, with nothing over it.
    void onShow() override;

    MallPanel* mall = nullptr;
    GashaponPanel* gashapon = nullptr;
    PubPanel* pub = nullptr;
    RechargePanel* rechargePanel = nullptr;

private:
    void createChildren() override;
    void showTab(int tab);
    void openRecharge();

    BitmapImage* background = nullptr;
    TabBar* tabList = nullptr;
};

} // namespace brisko
