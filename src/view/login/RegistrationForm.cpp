/*
 * Takes a name, a password and its repetition, judges them and sends the registration. The
 * passwords are judged on the spot, while a name that fits the operator's pattern is sent to a
 * service whose answer comes later through a callback. Each verdict is kept in its entry, and
 * submit() goes on only when the three are accepted and the agreement is ticked. A successful
 * answer stores the account, empties the form and then calls the owner's onRegistered rule.
 */
#include "view/login/RegistrationForm.h"

#include "components/busy/BusyCursorPopUp.h"
#include "components/text/FormField.h"
#include "framework/log/Logger.h"
#include "framework/ui/controls/Alert.h"
#include "framework/ui/controls/CheckBox.h"
#include "model/config/IOSAccountModelLocator.h"
#include "model/config/IOSSettingsModelLocator.h"
#include "model/locale/LocaleManager.h"
#include "platform/display/Stage.h"
#include "platform/input/KeyboardEvent.h"
#include "services/EmbedResource.h"
#include "shell/login/RegisterManager.h"

#include <QRegularExpression>

namespace brisko {
namespace {

constexpr double FIELD_WIDTH = 470;

void log(const QString& line) {
    Logger::getLogger("IOSRegisterScene").debug(line);
}

// The pattern may match any part of the text unless it is anchored: "[0-9]{2}" accepts "ab12cd",
// while "^[0-9]{2}$" does not. A pattern that is not a valid expression matches nothing, so the
// text is refused.
bool matches(const QString& pattern, const QString& text) {
    return QRegularExpression(pattern).match(text).hasMatch();
}

} // namespace

void RegistrationForm::createChildren() {
    name_ = addEntry("emailTxt", "emailResult", tr("LoginScene.name"), 0, false, &RegistrationForm::checkName);
    password_ = addEntry("passwordTxt", "passwordResult", tr("LoginScene.password"), 78, true,
                         &RegistrationForm::checkPassword);
    repetition_ = addEntry("repasswordTxt", "repasswordResult", tr("IOSRegisterScene.repeat"), 156, true,
                           &RegistrationForm::checkRepetition);
    name_.field->label->setName("emailLabel");
    password_.field->label->setName("passwordLabel");
    errorHintLabel = add(Theme::label({}, Theme::body.colored(Theme::red).centered()),
                         {.name = "errorHintLabel", .frame = {0, 232, SIZE.width()}});
    agreenProtocl = add<CheckBox>({.name = "agreenProtocl", .frame = {80, 276}}, tr("IOSRegisterScene.agree"));
    add(Theme::button(tr("IOSRegisterScene.submit"), {this, &RegistrationForm::submit}, Theme::Tint::Brass),
        {.name = "submitBtn", .frame = {110, 360, 300, 76}});
    busy_ = make<BusyCursorPopUp>();
}

// Builds one row and ties its check to the loss of focus. The check is a pointer to a member
// function, so the three rows share this code and differ only in what they call.
RegistrationForm::Entry RegistrationForm::addEntry(const char* name, const char* markName, const QString& caption,
                                                   double y, bool secret, void (RegistrationForm::*check)()) {
    auto* field = add<FormField>({.name = name, .frame = {0, y, FIELD_WIDTH}}, caption,
                                 secret ? FormField::Kind::Password : FormField::Kind::Plain);
    field->addEventListener(FocusEvent::FOCUS_OUT, this, [this, check] {
        // clear() takes the focus away itself, and that must not count as the player leaving the
        // field.
        if (!clearing_)
            (this->*check)();
    });
    // The mark stands 10 to the right of the field and 12 below its top: for the password row at y
    // 78, that is {480, 90}. It has no picture until judge() gives it one.
    return {field, add(Theme::picture(), {.name = markName, .frame = {FIELD_WIDTH + 10, y + 12}})};
}

// Records a verdict and shows it. The rows share one hint label, so an accepted entry empties it,
// whichever row had filled it.
void RegistrationForm::judge(Entry& entry, bool accepted, const char* hintKey) {
    entry.accepted = accepted;
    entry.mark->setSource(accepted ? EmbedResource::rightIcon() : EmbedResource::wrongIcon());
    // A refusal gets past this test only with a key, so tr() is never given a null one.
    if (accepted || hintKey)
        errorHintLabel->setText(accepted ? "" : tr(hintKey));
}

void RegistrationForm::checkName() {
    const QString name = name_.field->text();
    const Shared<OperatorInfo> info = IOSSettingsModelLocator::getInstance().operator_;
    // Before the operator's settings are there, no pattern can be applied and the service alone
    // decides.
    if (info && !matches(info->userNameRegex, name))
        return judge(name_, false, "IOSRegisterScene.emailValidateError");
    // The name is captured by value, so that the reply can be compared with what the field holds
    // by then.
    const auto onChecked = [this, name](const QString& reply) { onNameChecked(reply, name); };
    RegisterManager::getInstance().registerValidator(name, {this, onChecked},
                                                     {this, &RegistrationForm::onNameCheckFailed});
    busy_->show();
    log("发送注册请求 验证:" + name);
}

void RegistrationForm::onNameChecked(const QString& reply, const QString& name) {
    busy_->hide();
    log("验证用户返回信息:" + reply);
    const QJsonObject answer = RegisterManager::parseBackResult(reply);
    log("验证用户信息结果:" + answer["result"].toString() + "valid:" + answer["valid"].toString());
    if (name != name_.field->text())
        return; // The player has typed another name since, or left the form.
    // Two things must hold: the request succeeded, and the service called the name valid. There is
    // no hint key, because the alert below tells the player instead.
    judge(name_, RegisterManager::succeeded(answer) && answer["valid"] == "Y");
    if (!name_.accepted)
        Alert::show(tr("IOSRegisterScene.nameHaveError"));
}

void RegistrationForm::onNameCheckFailed(const QString& error) {
    busy_->hide();
    log("连接验证地址失败" + error);
    Alert::show("验证失败");
    // No verdict came back, so the name cannot be used for registering, but the mark and the hint
    // are left as they were.
    name_.accepted = false;
}

void RegistrationForm::checkPassword() {
    judge(password_, matches(rules_.passwordPattern(), password_.field->text()), "IOSRegisterScene.pwdValidateError");
}

void RegistrationForm::checkRepetition() {
    const QString repetition = repetition_.field->text();
    // Two empty fields are equal, so the test for emptiness is needed to refuse them.
    judge(repetition_, !repetition.isEmpty() && repetition == password_.field->text(),
          "IOSRegisterScene.rePwdValidateError");
}

void RegistrationForm::submit() {
    // The passwords are judged again because a verdict can be out of date. If "abc1" was repeated
    // correctly and the password was then changed to "abc2", the repetition is still marked as
    // accepted until this check.
    checkPassword();
    checkRepetition();
    const bool valid = name_.accepted && password_.accepted && repetition_.accepted;
    if (!valid || !agreenProtocl->selected()) {
        // Faulty fields are reported before a missing agreement, so the player hears of the
        // agreement only once the entries are in order.
        Alert::show(tr(valid ? "IOSRegisterScene.pleaceAllowPro" : "IOSRegisterScene.validateError"));
        return;
    }

    busy_->show();
    // The form stays usable meanwhile, so the answer is about what was sent and not what it then holds.
    const QString name = name_.field->text();
    const QString password = password_.field->text();
    const QString address =
        RegisterManager::registrationAddress(rules_.addressTemplate(), name, password, repetition_.field->text());
    RegisterManager::request(
        {.url = address}, this,
        {this, [this, name, password](const QString& reply) { onRegistered(reply, name, password); }},
        {this, &RegistrationForm::onRegistrationFailed});
}

void RegistrationForm::onRegistered(const QString& reply, const QString& name, const QString& password) {
    busy_->hide();
    log("注册返回信息:" + reply);
    const QJsonObject answer = RegisterManager::parseBackResult(reply);
    log("注册结果:" + answer["result"].toString());
    // After a refusal the form keeps its contents, so the player can correct them and submit
    // again.
    if (!RegisterManager::succeeded(answer))
        return RegisterManager::alertRefusal(answer);

    IOSAccountModelLocator::getInstance().accountName = name;
    IOSAccountModelLocator::getInstance().accountPassword = password;
    // The name and password passed in are copies taken by submit(), so emptying the fields does
    // not affect the call below.
    clear();
    rules_.onRegistered(name, password);
}

void RegistrationForm::onRegistrationFailed(const QString& error) {
    busy_->hide();
    log("连接注册地址失败" + error);
    Alert::show("注册失败");
}

void RegistrationForm::clear() {
    // A field that lost the focus only afterwards would be checked, and marked as wrong for being empty.
    if (Stage& stage = Stage::getInstance(); contains(stage.focus())) {
        // The flag is up only for this one change of focus, so the checks work again as soon as
        // the player returns to a field.
        clearing_ = true;
        stage.setFocus(nullptr);
        clearing_ = false;
    }
    for (Entry* entry : {&name_, &password_, &repetition_}) {
        entry->field->setText("");
        entry->mark->setSource({});
        // With the name no longer accepted, submit() refuses until a new name has been checked.
        entry->accepted = false;
    }
}

} // namespace brisko
