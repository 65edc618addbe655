/*
 * Declares a page that keeps its row container, so that update() can pass it new towers.
 */
#pragma once

#include "model/records/RecordsFwd.h"
#include "view/climb/ClimbGroup.h"

namespace brisko {

class DataGroup;

/// The list of towers.
class ClimbBigStages : public ClimbGroup {
public:
    void update(const List<TowerInfoData>& towers);

private:
    void createChildren() override;

    DataGroup* towerList = nullptr;
};

} // namespace brisko
