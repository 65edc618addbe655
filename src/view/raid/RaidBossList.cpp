/*
 * Shows the list of raid bosses and offers to claim their awards together. The list widget is
 * bound once to Bosslist_, and a new answer only replaces that collection's contents. Showing the
 * page sends a request; the rows, the placard and the claim button change when the answer reaches
 * showBosses.
 */
#include "view/raid/RaidBossList.h"

#include "components/Theme.h"
#include "components/lists/Placard.h"
#include "model/ApplicationCMD.h"
#include "model/ids/RaidTypes.h"
#include "model/locale/LocaleManager.h"
#include "model/records/AdventureRecords.h"
#include "net/PowerenemyMessages.h"
#include "shell/ViewManager.h"
#include "view/raid/RaidBossItemRender.h"

namespace brisko {

void RaidBossList::createChildren() {
    const auto goHome = [] { ViewManager::getInstance().setCurrentView(ViewType::MAIN); };
    const auto claimAll = [] { PowerenemyCGMessage::CG_FETCH_POWER_ENEMY_AWARD(); };

    add(Theme::titleBar(tr("RaidLayer.title"), {this, goHome}))->title->setName("listtitle");
    add<AdvanceScroller>({.name = "scoller", .frame = Theme::listArea.above(84)})
        ->add(Theme::list(), {.name = "cardlist"})
        ->rows<RaidBossItemRender>()
        ->setDataProvider(Bosslist_);
    calmSea = add<Placard>({.name = "calmSea", .frame = {70, 300}, .visible = false}, "spyglass", tr("RaidLayer.none"));
    allprice = add(Theme::button(tr("RaidLayer.claimAll"), {this, claimAll}, Theme::Tint::Brass),
                   {.name = "allprice", .frame = {180, 778, 280}});
    // Stays disabled until a list has come that holds a claimable award.
    allprice->setEnabled(false);
    // Registered last, because showBosses uses the placard and the button made above.
    mediator_.initialized(this);
}

void RaidBossList::show() {
    setVisible(true);
    PowerenemyCGMessage::CG_POWER_ENEMY_LIST();
}

BusInterests RaidBossList::listResponderinterests() const {
    return {ApplicationCMD::GC_POWER_ENEMY_LIST};
}

void RaidBossList::handleResponder(const Notice& notice) {
    notice.on(ApplicationCMD::GC_POWER_ENEMY_LIST, this, &RaidBossList::showBosses);
}

void RaidBossList::showBosses(const List<PowerEnemyInfo>& bosses) {
    Bosslist_->setSource(bosses);
    calmSea->setVisible(bosses.empty());
    // One claimable award is enough. An empty list counts 0, so it disables the button and brings
    // up the placard.
    const bool allprizestate = std::ranges::count(bosses, RaidAward::CLAIMABLE, &PowerEnemyInfo::awardKind) > 0;
    allprice->setEnabled(allprizestate);
}

} // namespace brisko
