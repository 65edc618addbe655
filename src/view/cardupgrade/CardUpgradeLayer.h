#pragma once

#include "components/BaseView.h"
#include "framework/mvc/IResponder.h"

namespace brisko {

class BitmapImage;
class CardXiLian;
class Jinhua;
class TabBar;
class ViewStack;

/// The screen that holds the evolution page and the re-roll page.
class CardUpgradeLayer : public BaseView, public IResponder {
public:
    /// As a tap on that tab.
    void selectTool(int index);

    void onShow() override;
    BusInterests listResponderinterests() const override { return {}; }
    void handleResponder(const Notice&) override {}

private:
    void createChildren() override;
    void onTab(int index);
    void showPage(Group* page, const QString& scene);

    BitmapImage* background = nullptr;
    TabBar* toolbargroup = nullptr;
    ViewStack* upgradeStack = nullptr;
    Group* jinhuagroup = nullptr;
    Jinhua* jinhua = nullptr;
    Group* xiliangroup = nullptr;
    CardXiLian* xilian = nullptr;
};

} // namespace brisko
