/*
 * Couples a browser view with a bus notice: the mediator hands the notice to handleResponder, from
 * where onAskedToOpen can lead to show(), which is also open to direct calls. onHide() makes no
 * call to the browser.
 */
#pragma once

#include "components/BaseView.h"
#include "framework/mvc/IResponder.h"
#include "framework/mvc/ResponderMediator.h"

namespace brisko {

class InnerBrowserView;

/// Opens the operator's activity page. It draws nothing itself.
class ActivityWindow : public BaseView, public IResponder {
public:
    void show();
    void onHide() override { setVisible(false); }

    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

protected:
    void createChildren() override;

private:
    void onAskedToOpen(int open);

    Ref<InnerBrowserView> browser;
    QString address_;
    ResponderMediator mediator_;
};

} // namespace brisko
