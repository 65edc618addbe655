/*
 * Lays out a title bar and a scrolling list with a ClimbBigItemRender row per tower. update()
 * hands the records to towerList, so createChildren() must have run first.
 */
#include "view/climb/ClimbBigStages.h"

#include "components/Theme.h"
#include "model/locale/LocaleManager.h"
#include "view/climb/ClimbBigItemRender.h"

namespace brisko {

void ClimbBigStages::createChildren() {
    add(Theme::titleBar(tr("Climb.title")));
    auto* scroller = add<AdvanceScroller>({.name = "scroller", .frame = Theme::listArea});
    towerList = scroller->add(Theme::list(), {.name = "towerList"})->rows<ClimbBigItemRender>();
}

void ClimbBigStages::update(const List<TowerInfoData>& towers) {
    towerList->setItems(towers);
}

} // namespace brisko
