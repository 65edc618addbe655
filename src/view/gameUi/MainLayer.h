#pragma once

#include "components/BaseView.h"
#include "framework/mvc/IResponder.h"
#include "framework/mvc/ResponderMediator.h"
#include "model/records/RecordsFwd.h"

namespace brisko {

class ButtonItemRender;
class ClickPetListEvent;
class HelpStrip;
class MouseEvent;
class QuickBindForm;
class RegistrationForm;

/// The home screen: the harbour, the lineup, and three menus whose buttons lead to the other screens.
class MainLayer : public BaseView, public IResponder {
public:
    void onShow() override;

    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

protected:
    void createChildren() override;

private:
    void renderPushFunc(ButtonItemRender& button);
    void renderSignFunc(ButtonItemRender& button);
    void renderPressed(ButtonItemRender& button, const QString& picture);

    void btnFunc_clickHandler(MouseEvent& event);
    /// What a function needs besides its screen and the click request.
    void finishOpening(int funcId);
    void onPetTapped(ClickPetListEvent& event);

    void addRegistration();
    void openRegistration();
    void onRegistered(const QString& name, const QString& password);
    void hideForms();

    HelpStrip* helpStrip = nullptr;
    QuickBindForm* quickBand = nullptr;
    Component* registerAccounts = nullptr;
    RegistrationForm* registration = nullptr;
    bool haveRegistedApns = false;
    ResponderMediator mediator_;
};

} // namespace brisko
