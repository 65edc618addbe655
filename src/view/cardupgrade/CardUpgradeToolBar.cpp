#include "view/cardupgrade/CardUpgradeToolBar.h"

#include "components/Theme.h"
#include "components/lists/ButtonItemRender.h"
#include "framework/ui/core/Style.h"
#include "model/locale/LocaleManager.h"

namespace brisko {

namespace {

constexpr int TAB_BORDER = 24;

} // namespace

Ref<TabBar> CardUpgradeToolBar::create(const Callback<void(int)>& onTab) {
    const auto bar =
        Theme::tabBar({tr("CardUpgrade.enhance"), tr("CardUpgrade.jinhua"), tr("CardUpgrade.xilian")}, onTab);
    bar->setItemRender(
        Style::createTabClassFactory<ButtonItemRender>(Skin("Art('taskAssets/页签普通.png')").sliced(TAB_BORDER),
                                                       Skin("Art('taskAssets/页签选中.png')").sliced(TAB_BORDER)));
    return bar;
}

} // namespace brisko
