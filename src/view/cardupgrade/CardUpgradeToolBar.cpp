/*
 * Builds the shared tab bar; the captions must keep the order of toolbararr, because onTab hears a
 * position and nothing else.
 */
#include "view/cardupgrade/CardUpgradeToolBar.h"

#include "components/Theme.h"
#include "model/locale/LocaleManager.h"

namespace brisko {

Ref<TabBar> CardUpgradeToolBar::create(const Callback<void(int)>& onTab) {
    const auto bar =
        Theme::tabBar({tr("CardUpgrade.enhance"), tr("CardUpgrade.jinhua"), tr("CardUpgrade.xilian")}, onTab);
    Theme::styleTabs(*bar);
    return bar;
}

} // namespace brisko
