/*
 * Lets the player write to another in one dialog with three modes. refresh1, refresh2 and refresh3
 * go through open(), which clears the last use, keeps the data, puts the constants in force and
 * shows one caption and one send button; offerInput or showApplicantsWords then fills the text
 * area. The buttons send a request with the kept data and then close(), which clears, hides and
 * lowers the mask. Keyboard events from the Stage move the buttons and resize the input.
 */
#include "view/friend/LeaveWordPanel.h"

#include "components/popUps/CountedMask.h"
#include "components/text/DraftArea.h"
#include "framework/log/Logger.h"
#include "model/locale/LocaleManager.h"
#include "net/MessageMessages.h"
#include "net/SocialityMessages.h"
#include "platform/display/Stage.h"
#include "platform/input/SoftKeyboard.h"
#include "platform/text/TextField.h"
#include "shell/GlobalTipsManager.h"
#include "shell/MessageLimit.h"

namespace brisko {
namespace {

constexpr Box INPUT{56, 160, 528, 564};
constexpr double INPUT_HEIGHT_OVER_KEYBOARD = 160;
// The well reaches this far beyond the input on all sides: 564 high becomes 588, which ends at
// 736, 13 above the buttons.
constexpr double WELL_PADDING = 12;
constexpr double BUTTON_Y = 749;

} // namespace

void LeaveWordPanel::createChildren() {
    using Theme::Tint;
    constexpr Box window{16, 36, 608, 814};
    constexpr Box left{96, BUTTON_Y};
    constexpr Box right{344, BUTTON_Y};

    add(Theme::mask(), {.touchable = false});
    add(Theme::panel(Theme::Panel::Dialog), {.name = "window", .frame = window});
    add(Theme::dialogRule(window), {.name = "titleRule"});
    txtCaption1 = add(Theme::dialogTitle({}, window), {.name = "txtCaption1"});
    bmCaption2 =
        add(Theme::picture("Art('friendAssets/applyCaption.png')"), {.name = "bmCaption2", .frame = {170, 42}});
    txtCaption3 = add(Theme::dialogTitle({}, window), {.name = "txtCaption3"});
    txtFriendRequest = add(Theme::dialogTitle({}, window), {.name = "txtFriendRequest"});
    counterCaption = add(Theme::label({}, Theme::hint.rightAligned()), {.frame = {330, 115, 180}});
    txtLeavingNum = add(Theme::label({}, Theme::figure), {.name = "txtLeavingNum", .frame = {514, 113, 82}});

    well = add(Theme::panel(Theme::Panel::Inset), {.frame = INPUT.inset(-WELL_PADDING)});
    watermark = add(Theme::picture("Art('friendAssets/stationery.png')"), {.frame = {48, 372}});
    txtInput = add<DraftArea>({.name = "txtInput", .frame = INPUT});
    txtInput->addEventListener(DraftArea::ERASED, this, &LeaveWordPanel::startCounting);

    btnSend1 = add(Theme::button(tr("friend.send"), {this, &LeaveWordPanel::sendWord}, Tint::Brass),
                   {.name = "btnSend1", .frame = left});
    btnSend2 = add(Theme::button(tr("friend.sendApplication"), {this, &LeaveWordPanel::sendApplication}, Tint::Brass),
                   {.name = "btnSend2", .frame = left});
    btnSend3 = add(Theme::button(tr("friend.accept"), {this, [this] { answer(true); }}, Tint::Brass),
                   {.name = "btnSend3", .frame = left});
    btnRefuse = add(Theme::button(tr("friend.refuse"), {this, [this] { answer(false); }}, Tint::Red),
                    {.name = "btnRefuse", .frame = right});
    btnClose2 =
        add(Theme::button(tr("friend.close"), {this, &LeaveWordPanel::close}), {.name = "btnClose2", .frame = right});
    btnClose1 = add<CloseButton>({.name = "btnClose1", .frame = {562, 48}}, Theme::OnTap(this, &LeaveWordPanel::close));
    clear();

    // Heard on the Stage, so these may also run while the panel is hidden; clear() puts the layout
    // back at the next opening.
    Stage& stage = Stage::getInstance();
    stage.addEventListener(SoftKeyboard::ACTIVATING, this, &LeaveWordPanel::avoidKeyboard);
    stage.addEventListener(SoftKeyboard::ACTIVATE, this, &LeaveWordPanel::avoidKeyboard);
    stage.addEventListener(SoftKeyboard::DEACTIVATE, this, &LeaveWordPanel::takeFullHeight);
}

void LeaveWordPanel::setConstInfo(const QString& defaultText, int maxLength, const QString& noWordTips,
                                  const QString& sendWordTips) {
    // A negative limit becomes 0, which means no limit. An open panel goes on with inForce_, so
    // its limit and default text do not change while the player types.
    configured_ = {defaultText, std::max(maxLength, 0), noWordTips, sendWordTips};
}

void LeaveWordPanel::setContainer(CountedMask* container) {
    container_ = container;
}

void LeaveWordPanel::refresh1(const Data& data) {
    open(data, txtCaption1, btnSend1);
    txtCaption1->setText(tr("friend.leaveWordCaption1", data.name));
    offerInput();
}

void LeaveWordPanel::refresh2(const Data& data) {
    open(data, bmCaption2, btnSend2);
    offerInput();
}

void LeaveWordPanel::refresh3(const Data& data) {
    // Title and content are judged apart: the title picks the caption, the content picks the
    // accepting button over the one that sends a word.
    open(data, data.title ? txtFriendRequest : txtCaption3, data.content ? btnSend3 : btnSend1);
    txtCaption3->setText(data.caption.value_or(tr("friend.leaveWordCaption3")));
    if (data.title) {
        txtFriendRequest->setText(*data.title);
        // btnRefuse has the same place as btnClose2 and takes it over, so btnClose1 is shown for
        // leaving without an answer.
        btnClose2->setVisible(false);
        btnRefuse->setVisible(true);
        btnClose1->setVisible(true);
    }
    if (data.content)
        showApplicantsWords(*data.content);
    else
        offerInput();
}

void LeaveWordPanel::clear() {
    data_ = {};
    for (Component* part : std::initializer_list<Component*>{btnClose1, txtCaption1, bmCaption2, txtCaption3})
        part->setVisible(false);
    // Removed before the draft is emptied, so that neither the emptying nor the next suggestion is
    // counted.
    txtInput->removeEventListener(Event::CHANGE, this, &LeaveWordPanel::count);
    txtInput->setDraft({});
    for (Label* label : {counterCaption, txtLeavingNum, txtFriendRequest, txtCaption1})
        label->setText({});
    // Taps are taken again after showApplicantsWords has let them through, so that the next draft
    // can be edited.
    txtInput->setMouseEnabled(true);
    txtInput->setMouseChildren(true);
    // Focus is given up only if this input holds it; another field's focus is left alone.
    if (Stage& stage = Stage::getInstance(); stage.focus() == txtInput->tf())
        stage.setFocus(nullptr);
    takeFullHeight();
}

void LeaveWordPanel::open(const Data& data, Component* caption, Button* sendButton) {
    // Has to run before the new data is stored, as it empties data_.
    clear();
    data_ = data;
    inForce_ = configured_;
    caption->setVisible(true);
    for (Button* button : {btnSend1, btnSend2, btnSend3, btnRefuse})
        button->setVisible(button == sendButton);
    btnClose2->setVisible(true);
    setVisible(true);
    if (container_)
        container_->showMask(true);
}

void LeaveWordPanel::close() {
    clear();
    setVisible(false);
    if (container_)
        container_->showMask(false);
}

void LeaveWordPanel::offerInput() {
    counterCaption->setText(inForce_.maxLength > 0 ? tr("friend.charactersLeft") : tr("friend.charactersTyped"));
    // Runs while the draft is still empty, so a limit of 50 shows 50 even with a suggestion in
    // place; counting starts with ERASED.
    count();
    txtInput->setMaxChars(inForce_.maxLength);
    txtInput->suggest(inForce_.defaultText);
}

void LeaveWordPanel::showApplicantsWords(const QString& words) {
    txtInput->setDraft(tr("info.say", words));
    letTapsThrough(*txtInput);
}

void LeaveWordPanel::startCounting() {
    txtInput->addEventListener(Event::CHANGE, this, &LeaveWordPanel::count);
}

/// Without a limit there is nothing to count down from, so it counts up.
void LeaveWordPanel::count() {
    // With a limit of 50 and 12 typed it shows 38; with no limit it shows 12.
    const qsizetype typed = txtInput->text().size();
    txtLeavingNum->setText(QString::number(inForce_.maxLength > 0 ? inForce_.maxLength - typed : typed));
}

void LeaveWordPanel::sendWord() {
    const QString word = txtInput->text();
    // The unchanged default text counts as no word.
    if (word.isEmpty() || word == inForce_.defaultText) {
        GlobalTipsManager::setTips(inForce_.noWordTips);
    } else if (sendOrRefuse(MessageCGMessage::CG_SEND_SOCIALITY_NORMAL_MESSAGE, data_.userId, word)) {
        GlobalTipsManager::setTips(inForce_.sendWordTips);
        close();
    }
}

void LeaveWordPanel::sendApplication() {
    // If this returns false, the dialog stays open with its text.
    if (sendOrRefuse(SocialityCGMessage::CG_MAKE_FRIEND_APPLICATION, data_.userId, txtInput->text()))
        close();
}

void LeaveWordPanel::answer(bool accepted) {
    // Sent before close(), which empties data_ and with it both ids.
    SocialityCGMessage::CG_MAKE_FRIEND_REPLY(data_.userId, accepted ? 1 : 0, data_.messageId);
    close();
}

void LeaveWordPanel::avoidKeyboard() {
    // The keyboard's top in the panel's own coordinates: with top at 560, a button 72 high goes to
    // 488.
    const double top = globalToLocal(SoftKeyboard::rect().topLeft()).y();
    for (Button* button : {btnSend1, btnSend2, btnClose2})
        button->setY(top - button->height());
    setInputHeight(INPUT_HEIGHT_OVER_KEYBOARD);
    Logger::getLogger("LEAVEWORDPANEL").debug(QString("fff:%1, %2").arg(top).arg(btnSend1->y()));
}

void LeaveWordPanel::takeFullHeight() {
    for (Button* button : {btnSend1, btnSend2, btnClose2})
        button->setY(BUTTON_Y);
    setInputHeight(INPUT.height);
}

void LeaveWordPanel::setInputHeight(double height) {
    txtInput->setHeight(height);
    well->setHeight(height + 2 * WELL_PADDING);
    // An exact comparison will do, as takeFullHeight passes INPUT.height itself. The picture
    // starts at 372, below the shortened input's end at 320.
    watermark->setVisible(height == INPUT.height);
}

} // namespace brisko
