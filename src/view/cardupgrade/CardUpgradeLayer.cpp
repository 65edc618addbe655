#include "view/cardupgrade/CardUpgradeLayer.h"

#include "framework/ui/containers/ViewStack.h"
#include "shell/ViewManager.h"
#include "view/cardupgrade/CardUpgradeToolBar.h"
#include "view/cardupgrade/CardXiLian.h"
#include "view/cardupgrade/Jinhua.h"
#include "view/cardupgrade/UpgradeKit.h"
#include "view/enhance/EnhanceLayer.h"

namespace brisko {

void CardUpgradeLayer::createChildren() {
    // The pages' lists and panels must cover the tabs, so the pages lie above them and leave their scenes to the
    // screen.
    background_ = add(Theme::screenBackground(UpgradeKit::artKey("evolution.jpg")));
    toolbargroup_ = add(CardUpgradeToolBar::create({this, &CardUpgradeLayer::onTab}),
                        {.name = "toolbargroup", .frame = Theme::topTitleArea});
    upgradeStack_ = add<ViewStack>({.name = "UpgradeStack"});
    jinhuagroup_ = upgradeStack_->add<Group>({.name = "jinhuagroup"});
    jinhua_ = jinhuagroup_->add<Jinhua>({.name = "jinhua"});
    xiliangroup_ = upgradeStack_->add<Group>({.name = "xiliangroup"});
    xilian_ = xiliangroup_->add<CardXiLian>({.name = "xilian"});
}

void CardUpgradeLayer::onShow() {
    jinhua_->clear();
    xilian_->clear();
}

void CardUpgradeLayer::selectTool(int index) {
    toolbargroup_->select(index);
}

void CardUpgradeLayer::onTab(int index) {
    switch (CardUpgradeToolBar::toolbararr[index]) {
    case CardUpgradeToolBar::ENHANCE:
        ViewManager::getInstance().setCurrentView(ViewType::ENHANCE);
        ViewManager::getInstance().getView<EnhanceLayer>(ViewType::ENHANCE)->selectTool();
        break;
    case CardUpgradeToolBar::JINHUA:
        showPage(jinhuagroup_, "evolution.jpg");
        jinhua_->showjinhua();
        break;
    case CardUpgradeToolBar::XILIAN:
        showPage(xiliangroup_, "reroll.jpg");
        xilian_->clear();
        break;
    }
}

void CardUpgradeLayer::showPage(Group* page, const QString& scene) {
    upgradeStack_->setSelectedChild(page);
    background_->setSource(UpgradeKit::artKey(scene));
}

} // namespace brisko
