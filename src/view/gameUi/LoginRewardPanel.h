/*
 * Declares a panel that is both a view and a responder: it names its notices in
 * listResponderinterests and receives them in handleResponder. Its labels and list are plain
 * pointers that stay null until they are assigned.
 */
#pragma once

#include "components/BaseView.h"
#include "framework/mvc/IResponder.h"
#include "framework/mvc/ResponderMediator.h"
#include "model/records/RecordsFwd.h"

namespace brisko {

class DataGroup;
class Label;
class LoginRewardItemRender;

/// The prizes for signing in day after day. It opens when the server sends them.
class LoginRewardPanel : public BaseView, public IResponder {
public:
    // Leaving the view just makes it invisible; nothing is destroyed or cleared here.
    void onHide() override { setVisible(false); }

    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

protected:
    void createChildren() override;

private:
    void showPrizes(int campaign, const QString& unused, const QString& start, const QString& end, int firstFigure,
                    int secondFigure, const List<ContinuouslyPrizeItemInfoData>& prizes);
    void renderPrize(LoginRewardItemRender& row);

    int prizeID = 0;
    Label* activityTime = nullptr;
    Label* activityDesc = nullptr;
    Label* loginInfo = nullptr;
    DataGroup* rewardGroup = nullptr;
    // Declared last, so it is destroyed before the fields above it.
    ResponderMediator mediator_;
};

} // namespace brisko
