/*
 * Takes a name and a password and hands them to LoginManager to bind the account. Registering a
 * new one is left to the handler passed to the constructor.
 */
#include "view/gameUi/QuickBindForm.h"

#include "components/text/FormField.h"
#include "model/locale/LocaleManager.h"
#include "shell/login/LoginManager.h"

namespace brisko {

void QuickBindForm::createChildren() {
    auto* frame = add(Theme::popUp(tr("quickBind.title"), {580, 500}, {this, [this] { setVisible(false); }}));
    frame->add(Theme::pictogram("link"), {.frame = {44, 88}});
    frame->add(Theme::paragraph(tr("quickBind.why")), {.frame = {156, 100, 384}});
    nameInput = frame->add<FormField>({.name = "nameInput", .frame = {44, 208, 492}}, tr("LoginScene.name"));
    passInput = frame->add<FormField>({.name = "passInput", .frame = {44, 286, 492}}, tr("LoginScene.password"),
                                      FormField::Kind::Password);
    frame->add(Theme::button(tr("quickBind.register"), onRegister_), {.name = "registerBtn", .frame = {316, 388}});
    frame->add(Theme::button(tr("quickBind.bind"), {this, &QuickBindForm::bind}, Theme::Tint::Brass),
               {.name = "bindBtn", .frame = {64, 388}});
}

// Emptying both fields first keeps an earlier password from reappearing.
void QuickBindForm::open() {
    nameInput->setText("");
    passInput->setText("");
    setVisible(true);
}

// Passes the fields on as typed and leaves the form open; MainLayer::hideForms hides it when the
// notice to do so arrives.
void QuickBindForm::bind() {
    LoginManager::bindAccount(nameInput->text(), passInput->text());
}

} // namespace brisko
