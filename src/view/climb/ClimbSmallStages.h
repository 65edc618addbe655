#pragma once

#include "model/records/RecordsFwd.h"
#include "view/climb/ClimbGroup.h"

namespace brisko {

class PageNavigator;
class SwipeEvent;

/// The stages of one tower, two to a page.
class ClimbSmallStages : public ClimbGroup {
public:
    /// Keeps the page while the title stays the same.
    void update(const QString& towerName, const List<TowerQuestInfoData>& stages);

private:
    void createChildren() override;
    void onSwipe(SwipeEvent& swipe);

    Label* title = nullptr;
    PageNavigator* page = nullptr;
    QString titleName_;
};

} // namespace brisko
