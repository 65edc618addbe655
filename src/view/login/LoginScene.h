#pragma once

#include "components/busy/TimedBusyPopUp.h"
#include "framework/app/IScene.h"
#include "framework/ui/containers/Group.h"

namespace brisko {

class Button;
class DataGroup;
class FormField;
class IOSPlatformPanel;
class ImageItemRender;
class KeyboardEvent;
class Label;
class ViewStack;

/// The way in: with the device's quick account, or with a name and password.
class LoginScene : public Group, public IScene {
public:
    void enter() override;
    void exit() override {}

    void doLogin(const QString& name, const QString& password);
    /// Shows a system message, which is markup, for a few seconds.
    void showTip(const QString& text);

    Group* globalTips = nullptr;
    Label* tips = nullptr;

protected:
    void init() override;
    void createChildren() override;
    void creationCompleteHandler() override;

private:
    void createQuickView();
    void createAccountView();
    void drawService(ImageItemRender& icon);

    void onQuickLogin();
    void onAccountLogin();
    void onPasswordKey(const KeyboardEvent& event);
    void onService();
    void showAccountView();
    void showQuickView();
    ViewStack* stack = nullptr;
    Group* quikerLogin = nullptr;
    Group* normalLogin = nullptr;
    FormField* nameInput = nullptr;
    FormField* passInput = nullptr;
    Button* returnPlayBtn = nullptr;
    DataGroup* services = nullptr;

    TimedBusyPopUp busy_;
    Ref<IOSPlatformPanel> platformPanel_;
};

} // namespace brisko
