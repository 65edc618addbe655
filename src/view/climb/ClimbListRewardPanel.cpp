/*
 * Shows the cards and items won in a tower as two lists in one scroller, with two ways on.
 * update() fills the lists and sets the restart button; the caller then makes the panel visible.
 * Either button hides it again.
 */
#include "view/climb/ClimbListRewardPanel.h"

#include "components/Theme.h"
#include "framework/mvc/EventBus.h"
#include "model/ApplicationCMD.h"
#include "model/locale/LocaleManager.h"
#include "net/ClimbMessages.h"
#include "view/climb/ClimbRewardRender.h"

namespace brisko {

void ClimbListRewardPanel::createChildren() {
    add(Theme::screenBackground("Art('taskAssets/climb/rewards.jpg')"));
    scroller = add<AdvanceScroller>({.name = "scroller", .frame = {0, 228, Theme::screen.width, 530}});
    auto* lists = scroller->add<VGroup>({}, Theme::gap);
    cardList = lists->add(Theme::list(), {.name = "cardList"})->rows<ClimbCardRewardRender>();
    itemList = lists->add(Theme::list(), {.name = "itemList"})->rows<ClimbItemRewardRender>();
    reStart = add(Theme::button(tr("Climb.restart"), {this, &ClimbListRewardPanel::onRestart}),
                  {.name = "reStart", .frame = {70, 776, 230}});
    add(Theme::button(tr("Climb.nextTower"), {this, &ClimbListRewardPanel::onNext}, Theme::Tint::Brass),
        {.name = "next", .frame = {340, 776, 230}});
}

void ClimbListRewardPanel::update(const List<CardData>& cards, const List<TowerItemRewardInfoData>& items,
                                  int restart) {
    cardList->setItems(cards);
    itemList->setItems(items);
    // The panel is used again, so it returns to the top and does not open where the last list was
    // left.
    scroller->setVerticalScrollPosition(0);
    reStart->setEnabled(restart == 1);
}

// Leaves this tower by a request to the server, and raises no REWARD_NEXT.
void ClimbListRewardPanel::onNext() {
    setVisible(false);
    ClimbCGMessage::CG_ENTER_CLIMB();
}

void ClimbListRewardPanel::onRestart() {
    setVisible(false);
    // Sends no request: ClimbLayer answers by calling startRewardList(). The final list sorts
    // last, so the queue is then normally empty and the stage takes taps again.
    EventBus::dispatch(ApplicationCMD::REWARD_NEXT);
}

} // namespace brisko
