#pragma once

#include "components/BaseView.h"
#include "framework/core/ArrayList.h"
#include "framework/mvc/IResponder.h"
#include "framework/mvc/ResponderMediator.h"
#include "model/records/RecordsFwd.h"

namespace brisko {

class Label;

/// The tomb screen's list of graves, under the count of the openings that are left.
class TombList : public BaseView, public IResponder {
public:
    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

    /// Openings left and in all, as of the last list.
    int freetimes = 0;
    int freetimesmax = 0;
    int paytimes = 0;
    int paytimesmax = 0;

private:
    void createChildren() override;
    void showGraves(int freeUsed, int paidUsed, int freeInAll, int paidInAll, const List<GraveInfo>& graves);

    const Ref<ArrayList<Shared<GraveInfo>>> graves_ = make<ArrayList<Shared<GraveInfo>>>();
    Label* freetimesTXT = nullptr;
    Label* paytimesTXT = nullptr;
    ResponderMediator mediator_;
};

} // namespace brisko
