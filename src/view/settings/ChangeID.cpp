/*
 * Asks for a name and password and, once both are filled in, sends them to the server with the
 * device and locale details. LoginManager gets the same pair, to finish the switch when the server
 * agrees. Nothing here closes the form after sending: SettingLayer ties hide() to
 * HIDE_ACCOUNT_SWITCH for that.
 */
#include "view/settings/ChangeID.h"

#include "components/text/FormField.h"
#include "framework/ui/controls/Alert.h"
#include "model/config/GameConfig.h"
#include "model/locale/LocaleManager.h"
#include "net/PlayerMessages.h"
#include "shell/login/LoginManager.h"

namespace brisko {

void ChangeID::createChildren() {
    const Theme::OnTap close{this, &ChangeID::hide};

    auto* frame = add(Theme::popUp(tr("ChangeID.title"), {580, 500}, close), {.name = "normalLogin"});
    // The pop-up makes its own close button; it is only kept and named here.
    returnPlayBtn = frame->closeButton;
    returnPlayBtn->setName("returnPlayBtn");
    frame->add(Theme::pictogram("key"), {.frame = {44, 88}});
    frame->add(Theme::paragraph(tr("ChangeID.hint")), {.frame = {156, 92, 384}});
    nameInput = frame->add<FormField>({.name = "nameInput", .frame = {44, 208, 492}}, tr("LoginScene.name"))->input;
    passInput = frame
                    ->add<FormField>({.name = "passInput", .frame = {44, 286, 492}}, tr("LoginScene.password"),
                                     FormField::Kind::Password)
                    ->input;
    frame->add(Theme::button(tr("common.sure"), {this, &ChangeID::confirm}, Theme::Tint::Brass),
               {.name = "okbt", .frame = {64, 388}});
    frame->add(Theme::button(tr("common.cancel"), close), {.name = "cancelbt", .frame = {316, 388}});
}

void ChangeID::show() {
    setVisible(true);
    nameInput->setText({});
    passInput->setText({});
}

void ChangeID::confirm() {
    // Each field is read once, so the request and awaitSwitchTo() are sure to get the same text.
    const QString name = nameInput->text();
    const QString password = passInput->text();
    if (name.isEmpty() || password.isEmpty()) {
        // The name comes first: with both fields empty, only the missing name is reported. Text is
        // not trimmed here, so a single space counts as filled in.
        Alert::show(name.isEmpty() ? tr("LoginScene.needName") : tr("LoginScene.needPass"));
        return;
    }
    PlayerCGMessage::CG_CHANGE_PLAYER_LOGIN(name, password, LoginManager::deviceType, LoginManager::deviceVersion,
                                            LoginManager::deviceID, GameConfig::locale, GameConfig::version());
    LoginManager::awaitSwitchTo(name, password);
}

} // namespace brisko
