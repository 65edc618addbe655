/*
 * Asks for a role's name, and for a referral code where the settings want one, then sends them to
 * the server. The answers arrive as notices through the mediator: a random name goes into the
 * input, a refusal into the red label, and a list of player names feeds the ticker. show() brings
 * up the inputs, asks for that list and starts the ticker, so the ticker stands still before the
 * first call. Apart from that, a delayed call makes the dice blink for a player who hesitates.
 */
#include "view/login/RoleCreateState.h"

#include "components/Theme.h"
#include "components/text/NativeTextInput.h"
#include "framework/ui/controls/Alert.h"
#include "framework/ui/controls/CheckBox.h"
#include "model/ApplicationCMD.h"
#include "model/config/IOSSettingsModelLocator.h"
#include "model/locale/LocaleManager.h"
#include "model/records/PlayerRecords.h"
#include "net/PlayerMessages.h"
#include "platform/input/KeyboardEvent.h"
#include "platform/time/Random.h"
#include "services/ResourcePath.h"
#include "shell/GameSceneManager.h"
#include "shell/login/LoginManager.h"

namespace brisko {
namespace {

// About half of the ticks are passed over, so a new line arrives once a second on average.
constexpr Milliseconds TICKER_INTERVAL = 500;
constexpr Milliseconds BUSY_TIME = 1000;
/// A player who has not chosen a name after this long is shown the dice.
constexpr Milliseconds HESITATION = 30'000;
constexpr Milliseconds BLINK_INTERVAL = 1000;
// The number has to be even for the dice to end at full strength: four ticks give 0.5, 1, 0.5, 1.
constexpr int BLINK_TICKS = 4;
constexpr double BLINK_ALPHA = 0.5;
// Reaches 15 beyond the button's left and top edges and up to 85 to the right and down, so that
// the dice are easier to hit.
constexpr QRectF DICE_TAP_AREA{-15, -15, 100, 100};
constexpr int INPUT_FONT_SIZE = 24;
constexpr int LONGEST_INPUT = 64;

bool asksForReferral() {
    return IOSSettingsModelLocator::getInstance().spreadOff();
}

} // namespace

void RoleCreateState::createChildren() {
    add(Theme::screenBackground(ResourcePath::getCommonBg(2)), {.name = "imgBG"});
    add(Theme::titleBar(tr("RoleCreateState.title"), &GameSceneManager::backToLogin), {.frame = Theme::topTitleArea});

    // The native inputs float above everything, so they lie clear of where alerts appear.
    add(Theme::panel(Theme::Panel::Navy), {.frame = {20, 108, 600, 470}});
    add(Theme::label(tr("RoleCreateState.name"), Theme::heading), {.name = "labelname", .frame = {56, 156}});
    nameInput = addInput({.name = "nameInput", .frame = {176, 158, 312}});
    randomName = add(Theme::pictureButton("Art('loginAsset/dice.png')", [] { PlayerCGMessage::CG_RANDOM_NAME(); }),
                     {.name = "randomName", .frame = {516, 140}});
    add(Theme::label(tr("RoleCreateState.code"), Theme::heading), {.frame = {56, 244}, .visible = asksForReferral()});
    codeInput = addInput({.name = "codeInput", .frame = {176, 246, 312}, .visible = asksForReferral()});
    failText = add(Theme::label({}, Theme::body.colored(Theme::red).centered()),
                   {.name = "failText", .frame = {56, 314, 528}, .visible = false});
    chx_addAttention = add<CheckBox>({.name = "chx_addAttention", .frame = {190, 364}}, tr("RoleCreateState.follow"));
    add(Theme::button(tr("RoleCreateState.create"), {this, &RoleCreateState::createRole}, Theme::Tint::Brass),
        {.name = "sureBtn", .frame = {160, 450, 320, 84}});

    add(Theme::panel(Theme::Panel::Glass), {.frame = {120, 740, 400, 176}});
    // There must be as many names as tickerRows has places, since the loop below indexes both.
    const std::array names{"name1", "name2", "name3", "name4"};
    // The rows stand 38 apart, at 754, 792, 830 and 868. The last is the lowest, and new names
    // enter there.
    for (std::size_t row = 0; row < names.size(); ++row)
        tickerRows[row] = add(Theme::label({}, Theme::body.colored(Theme::brass).centered().withMarkup()),
                              {.name = names[row], .frame = {130, 754 + 38.0 * row, 380}});
    // Comes last, because the notices it brings in write to the children made above.
    mediator_.initialized(this);
}

NativeTextInput* RoleCreateState::addInput(const Placement& placement) {
    const Box& at = placement.frame;
    // The background reaches 12 past the input on the left, the top and the right: for the name at
    // {176, 158} with width 312 it is {164, 146} with width 336. It shares the input's visibility
    // at creation, so an unused code field leaves no empty box.
    add(Theme::panel(Theme::Panel::Input),
        {.frame = {at.x - 12, at.y - 12, at.width + 24, 64}, .visible = placement.visible});
    auto* input = add<NativeTextInput>(placement);
    input->setColor(Theme::white);
    input->setFontSize(INPUT_FONT_SIZE);
    input->setMaxChars(LONGEST_INPUT);
    input->addEventListener(KeyboardEvent::KEY_UP, this, &RoleCreateState::onKey);
    return input;
}

void RoleCreateState::creationCompleteHandler() {
    timer_ = Scheduler::callLater(HESITATION, {this, &RoleCreateState::blinkRandomName});
    randomName->setHitArea(DICE_TAP_AREA);
    // Only a scale above 1 changes the size, and the fraction is dropped: at 1.3, 24 becomes 31.
    if (Alert::scaleXNumber > 1)
        nameInput->setFontSize(int(INPUT_FONT_SIZE * Alert::scaleXNumber));
}

void RoleCreateState::show() {
    nameInput->setVisible(true);
    codeInput->setVisible(asksForReferral());
    PlayerCGMessage::CG_FAKE_LOGIN();
    // The timer and its listener are made once, so a later call only starts it again and does not
    // add a second listener.
    if (!timer2_) {
        timer2_ = make<Timer>(TICKER_INTERVAL);
        timer2_->addEventListener(Timer::TIMER, this, &RoleCreateState::advanceTicker);
    }
    timer2_->start();
}

// Native inputs float above everything else, so they have to be hidden by hand or they would cover
// what comes next.
void RoleCreateState::exit() {
    nameInput->setVisible(false);
    codeInput->setVisible(false);
}

// A notice handled in handleResponder() has to be listed here as well.
BusInterests RoleCreateState::listResponderinterests() const {
    return {ApplicationCMD::GC_RANDOM_NAME, ApplicationCMD::GC_FAKE_LOGIN, ApplicationCMD::GC_CREATE_ROLE_MESSAGE};
}

void RoleCreateState::handleResponder(const Notice& notice) {
    notice.on(ApplicationCMD::GC_RANDOM_NAME, nameInput, &NativeTextInput::setText);
    notice.on(ApplicationCMD::GC_FAKE_LOGIN, this, &RoleCreateState::setPlayerNames);
    notice.on(ApplicationCMD::GC_CREATE_ROLE_MESSAGE, this, &RoleCreateState::showRefusal);
}

void RoleCreateState::onKey(const KeyboardEvent& event) {
    if (event.key == Qt::Key_Return)
        createRole();
}

void RoleCreateState::createRole() {
    // Any attempt to create a role, even with an empty name, shows that the player is no longer
    // hesitating, so blinking that has not begun is called off.
    timer_.cancel();
    const QString name = nameInput->text();
    if (name.isEmpty()) {
        Alert::show(tr("RoleCreateState.roleNotice"));
        return;
    }
    // The login cookie goes along only when the box is ticked; a missing cookie is sent as an
    // empty text.
    const QString cookie = chx_addAttention->selected() ? LoginManager::getLoginCookie().value_or("") : "";
    busyca_.hide();
    busyca_.show(BUSY_TIME);
    if (asksForReferral())
        PlayerCGMessage::CG_CREATE_ROLE_SPREAD(name, codeInput->text(), cookie);
    else
        PlayerCGMessage::CG_CREATE_ROLE(name, cookie);
}

void RoleCreateState::showRefusal(const QString& text) {
    failText->setText(text);
    failText->setVisible(true);
}

void RoleCreateState::setPlayerNames(const List<FakeNameTemplateData>& names) {
    playerNames_ = names;
    onceTime_ = Random::below(int(names.size()) - 1);
}

void RoleCreateState::advanceTicker() {
    // Passing over half of the ticks makes the arrivals look irregular.
    if (Random::next() < 0.5)
        return;
    // Runs from the top down, so each text is copied up before its own row is overwritten.
    for (std::size_t row = 1; row < tickerRows.size(); ++row)
        tickerRows[row - 1]->setText(tickerRows[row]->text());
    // Must come before the remainder below, which is undefined for a list of size 0.
    if (playerNames_.empty())
        return;
    // The index may have run past the end at the last tick: with 3 names, 3 becomes 0 and the list
    // starts over.
    onceTime_ %= playerNames_.size();
    // The label reads markup, so a player's name is escaped to keep a "<" in it from being taken
    // for a tag.
    tickerRows.back()->setText(escapeMarkup(playerNames_[onceTime_++]->roleName) + "     <font color='#FFFFFF'>" +
                               tr("RoleCreateState.enterGame") + "</font>");
}

void RoleCreateState::blinkRandomName() {
    blinker_ = make<Timer>(BLINK_INTERVAL, BLINK_TICKS);
    // Each tick switches between full and half strength, and testing for exactly 1 works because
    // only 1 and 0.5 are set here.
    blinker_->addEventListener(Timer::TIMER, this,
                               [this] { randomName->setAlpha(randomName->alpha() == 1 ? BLINK_ALPHA : 1); });
    blinker_->start();
}

} // namespace brisko
