/*
 * Switches between the evolution page and the re-roll page, which share one stack and one
 * background image. A tab's position is translated through toolbararr into a page, and showPage
 * then swaps page and scene together. The enhance tab belongs to another screen, so it leaves this
 * one instead.
 */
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
    background = add(Theme::screenBackground(UpgradeKit::artKey("evolution.jpg")));
    toolbargroup = add(CardUpgradeToolBar::create({this, &CardUpgradeLayer::onTab}),
                       {.name = "toolbargroup", .frame = Theme::topTitleArea});
    upgradeStack = add<ViewStack>({.name = "UpgradeStack"});
    jinhuagroup = upgradeStack->add<Group>({.name = "jinhuagroup"});
    jinhua = jinhuagroup->add<Jinhua>({.name = "jinhua"});
    xiliangroup = upgradeStack->add<Group>({.name = "xiliangroup"});
    xilian = xiliangroup->add<CardXiLian>({.name = "xilian"});
}

void CardUpgradeLayer::onShow() {
    // Both pages are emptied, not just the visible one, so no card from an earlier visit is left
    // on either.
    jinhua->clear();
    xilian->clear();
}

void CardUpgradeLayer::selectTool(int index) {
    toolbargroup->select(index);
}

void CardUpgradeLayer::onTab(int index) {
    // The index is a position, not an id: the middle tab gives 1, and toolbararr[1] is JINHUA,
    // which is 2. An index outside 0 to 2 would read past the array.
    switch (CardUpgradeToolBar::toolbararr[index]) {
    case CardUpgradeToolBar::ENHANCE:
        // The stack and the background stay untouched, as the enhance screen has its own.
        ViewManager::getInstance().setCurrentView(ViewType::ENHANCE);
        ViewManager::getInstance().getView<EnhanceLayer>(ViewType::ENHANCE)->selectTool();
        break;
    case CardUpgradeToolBar::JINHUA:
        showPage(jinhuagroup, "evolution.jpg");
        jinhua->showjinhua();
        break;
    case CardUpgradeToolBar::XILIAN:
        showPage(xiliangroup, "reroll.jpg");
        xilian->clear();
        break;
    }
}

void CardUpgradeLayer::showPage(Group* page, const QString& scene) {
    upgradeStack->setSelectedChild(page);
    background->setSource(UpgradeKit::artKey(scene));
}

} // namespace brisko
