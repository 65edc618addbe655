/*
 * Holds the three tower pages in one group, with the pop-ups above it, and passes the server's
 * notices on to them. A list of towers or stages fills its page and then brings it forward. The
 * notices of a fight go to the detail page, where they gather until the end notice makes it play.
 * Pages are chosen by customName, and switching runs show() or hide() on each of them, so the
 * detail page is also reset every time.
 */
#include "view/climb/ClimbLayer.h"

#include "components/Theme.h"
#include "components/figures/PlayerInfoFace.h"
#include "model/ApplicationCMD.h"
#include "shell/ViewManager.h"
#include "view/cards/CardInfo.h"
#include "view/climb/ClimbBigStages.h"
#include "view/climb/ClimbDetail.h"
#include "view/climb/ClimbItemInfo.h"
#include "view/climb/ClimbSmallStages.h"
#include "view/task/GiveCardAni.h"
#include "view/task/RaidYuDi.h"

namespace brisko {

ClimbLayer& ClimbLayer::instance() {
    return *ViewManager::getInstance().getView<ClimbLayer>(ViewType::CLIMB);
}

void ClimbLayer::createChildren() {
    add(Theme::screenBackground(Theme::Scene::NightSea));
    add<PlayerInfoFace>({.frame = Theme::headerArea});
    group = add<Group>({.name = "group"});
    bigClimb = group->add<ClimbBigStages>({.name = "bigClimb"});
    smallClimb = group->add<ClimbSmallStages>({.name = "smallClimb", .visible = false});
    climbDetail = group->add<ClimbDetail>({.name = "climbDetail", .visible = false});
    cardInfo = add<CardInfoNew>({.name = "cardInfo", .visible = false});
    itemInfo = add<ClimbItemInfo>({.name = "itemInfo", .visible = false});
    raid = add<RaidYuDi>({.name = "raid", .visible = false});

    // showGroupChild() finds a page by its customName, so each gets the name it was added under.
    // Without this no page would match and all would be hidden.
    for (ClimbGroup* page : std::initializer_list<ClimbGroup*>{bigClimb, smallClimb, climbDetail})
        page->setCustomName(page->name());
    // Comes last because handleResponder() uses the pages and pop-ups that are set above.
    mediator_.initialized(this);
}

void ClimbLayer::showGroupChild(const QString& pageName) {
    for (const Ref<DisplayObject>& child : group->children()) {
        // The cast to a reference throws if a child is of another type, so only ClimbGroup pages
        // may be added to this group; pop-ups belong to the layer itself. A name that matches no
        // page hides them all.
        auto& page = dynamic_cast<ClimbGroup&>(*child);
        if (page.customName() == pageName)
            page.show();
        else
            page.hide();
    }
}

void ClimbLayer::onShow() {
    raid->setVisible(false);
    cardInfo->hide();
    itemInfo->hide();
    // Drops steps left from an earlier visit, which would otherwise play along with the next
    // fight's rewards.
    climbDetail->rewardDataList.clear();
}

// Has to name every notice that handleResponder() takes, so a new handler there needs its entry
// here as well.
BusInterests ClimbLayer::listResponderinterests() const {
    return {ApplicationCMD::GC_TOWER_QUEST_LIST,
            ApplicationCMD::GC_TOWER_QUEST_CARD_REWARD,
            ApplicationCMD::GC_TOWER_QUEST_FRAGMENT_REWARD,
            ApplicationCMD::GC_TOWER_QUEST_DETAIL,
            ApplicationCMD::GC_TOWER_QUEST_PASSED_INFO,
            ApplicationCMD::GC_TOWER_MODEL_LIST,
            ApplicationCMD::GC_TOWER_LIST,
            ApplicationCMD::GC_TOWER_QUEST_EXP_GOLE_REWARD,
            ApplicationCMD::GC_TOWER_QUEST_DATA_REWARD,
            ApplicationCMD::GC_TOWER_QUEST_BATTLE_REPORT,
            ApplicationCMD::GC_TOWER_QUEST_REWATD_END,
            ApplicationCMD::GC_TOWER_REWATD_LIST,
            ApplicationCMD::REWARD_NEXT,
            ApplicationCMD::GC_CLIMB_POWERENEMY};
}

void ClimbLayer::handleResponder(const Notice& notice) {
    notice.on(ApplicationCMD::GC_TOWER_LIST, this, &ClimbLayer::showTowers);
    notice.on(ApplicationCMD::GC_TOWER_QUEST_LIST, this, &ClimbLayer::showStages);
    notice.on(ApplicationCMD::GC_TOWER_MODEL_LIST, climbDetail, &ClimbDetail::updateSoldier);
    notice.on(ApplicationCMD::GC_TOWER_QUEST_DETAIL, climbDetail, &ClimbDetail::update);
    notice.on(ApplicationCMD::GC_TOWER_QUEST_CARD_REWARD, climbDetail, &ClimbDetail::giveCardReward);
    notice.on(ApplicationCMD::GC_TOWER_QUEST_FRAGMENT_REWARD, this, &ClimbLayer::giveItem);
    notice.on(ApplicationCMD::GC_TOWER_QUEST_EXP_GOLE_REWARD, climbDetail, &ClimbDetail::updateRewardArray);
    notice.on(ApplicationCMD::GC_TOWER_QUEST_DATA_REWARD, climbDetail, &ClimbDetail::updateNextRewardArray);
    notice.on(ApplicationCMD::GC_TOWER_QUEST_PASSED_INFO, climbDetail, &ClimbDetail::updateTaskComplete);
    notice.on(ApplicationCMD::GC_TOWER_QUEST_BATTLE_REPORT, climbDetail, &ClimbDetail::boss);
    notice.on(ApplicationCMD::GC_TOWER_REWATD_LIST, climbDetail, &ClimbDetail::updateRewardList);
    notice.on(ApplicationCMD::GC_TOWER_QUEST_REWATD_END, climbDetail, &ClimbDetail::play);
    // The notices above are taken even while the layer is hidden, so its pages stay up to date.
    // The two below act on what the player sees: a hidden layer must neither step its reward queue
    // nor open the raid pop-up.
    if (!visible())
        return;
    notice.on(ApplicationCMD::REWARD_NEXT, climbDetail, &ClimbDetail::startRewardList);
    notice.on(ApplicationCMD::GC_CLIMB_POWERENEMY, [this] { raid->show(ViewManager::getInstance().currentView()); });
}

void ClimbLayer::showTowers(const List<TowerInfoData>& towers) {
    bigClimb->update(towers);
    showGroupChild("bigClimb");
}

void ClimbLayer::showStages(const QString& title, int bgId, const List<TowerQuestInfoData>& stages) {
    // The background arrives with the list of stages, not with a single stage, so the detail page
    // gets it here, before it is shown.
    climbDetail->updateBg(bgId);
    smallClimb->update(title, stages);
    showGroupChild("smallClimb");
}

void ClimbLayer::giveItem(const Shared<ItemRewardInfoData>& item) {
    // The notice must carry an item, since it is dereferenced here. If no bag item comes of it,
    // giveItemReward() queues no step.
    climbDetail->giveItemReward(createItemReward(*item));
}

} // namespace brisko
