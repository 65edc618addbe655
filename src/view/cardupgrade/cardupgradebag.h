#pragma once

#include "components/BaseView.h"
#include "framework/mvc/ResponderMediator.h"
#include "model/records/RecordsFwd.h"

namespace brisko {

class AdvanceScroller;
class DataGroup;
class ListItem;

/// The material picker of the evolution page. A tap on a row asks the server for that card, and the page takes the
/// answer.
class cardupgradebag : public BaseView, public IResponder {
public:
    void dropRows();

    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

private:
    void createChildren() override;
    void showRows(const List<CardEntityKindClientInfo>& rows);
    void pick(const ListItem& selected);
    void hide() { setVisible(false); }

    ResponderMediator mediator_;
    AdvanceScroller* scroller = nullptr;
    DataGroup* cardlist = nullptr;
};

} // namespace brisko
