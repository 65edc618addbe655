#pragma once

#include "components/BaseView.h"
#include "model/records/RecordsFwd.h"

namespace brisko {

class DataGroup;
class Placard;

/// The referral screen's third tab: the players whom the player has brought into the game.
class SpreaderListPanel : public BaseView {
public:
    void updataSpreadList(const List<SpreadUserData>& players);

private:
    void createChildren() override;

    DataGroup* popularizeListDataGroup = nullptr;
    Placard* nobody = nullptr;
};

} // namespace brisko
