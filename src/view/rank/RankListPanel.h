/*
 * Declares the panel that fills itself from a board's reply and remembers the board's id for the
 * reward request.
 */
#pragma once

#include "components/BaseView.h"
#include "framework/mvc/ResponderMediator.h"
#include "model/records/RecordsFwd.h"

namespace brisko {

class AdvanceScroller;
class DataGroup;
class Label;
class Standing;

/// One leaderboard: that of the last reply.
class RankListPanel : public BaseView, public IResponder {
public:
    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

private:
    void createChildren() override;
    void showBoard(int id, const QString& name, const QString& description, int score, int place,
                   const List<RankCell>& rows);
    void lookAtRewards();

    // Made by the title bar, not by this panel.
    Label* ranklistname = nullptr;
    Label* rankdesc = nullptr;
    Standing* standing = nullptr;
    AdvanceScroller* scoller = nullptr;
    DataGroup* ranklistgroup = nullptr;
    ResponderMediator mediator_;
    // Id of the board on show, 0 until the first reply. showBoard compares it with the new id
    // before it touches the scroll position.
    int rankID_ = 0;
};

} // namespace brisko
