/*
 * Shows modal message boxes drawn from one shared pool. show() takes an idle box or makes one,
 * gives it the handler, flags and texts, and validates it at once so that it has its size before
 * it is centred. The setters only raise flags, which commitProperties turns into buttons and text.
 * A click takes the box down, calls the handler and puts the box back into the pool.
 */
#include "framework/ui/controls/Alert.h"

#include "framework/ui/controls/Button.h"
#include "framework/ui/controls/Label.h"
#include "framework/ui/core/Style.h"
#include "framework/ui/managers/PopUpManager.h"
#include "framework/utils/Pool.h"
#include "platform/device/Links.h"
#include "platform/display/Stage.h"
#include "platform/input/MouseEvent.h"
#include "platform/text/TextField.h"

#include <algorithm>
#include <cmath>

namespace brisko {

namespace {

constexpr double TITLE_TOP = 15;
constexpr double TEXT_TOP = 45 + Alert::TITLE_HEIGHT;
constexpr double TEXT_MARGIN = 35;
/// The least height that is left beside the title, the message and the buttons.
constexpr double SPARE_HEIGHT = 50;
constexpr double BOTTOM_MARGIN = 12;

std::vector<Ref<Alert>>& idleBoxes() {
    return immortal<std::vector<Ref<Alert>>>();
}

void openLink(const DataEvent<QString>& link) {
    // A link such as "event:page" opens "page"; one without the prefix is opened as it stands.
    constexpr QStringView SCHEME = u"event:";
    Links::open(link.data.startsWith(SCHEME) ? link.data.mid(SCHEME.size()) : link.data);
}

void scaleToScreen(DisplayObject& part) {
    part.setScaleX(Alert::scaleXNumber);
    part.setScaleY(Alert::scaleYNumber);
}

/// The fixed borders of a nine-slice are scaled like the other parts.
void stretchScaled(DisplayObject& part, double width, double height) {
    // Goes back to scale 1 first, so that the factor of an earlier layout is not applied twice. A
    // box 1224 wide at a screen factor of 2 is sized to 612 and then doubled. The factor is
    // multiplied onto the current scale because setting a width or height may itself have changed
    // that scale.
    part.setScale(1);
    part.setWidth(width / Alert::scaleXNumber);
    part.setHeight(height / Alert::scaleYNumber);
    part.setScaleX(part.scaleX() * Alert::scaleXNumber);
    part.setScaleY(part.scaleY() * Alert::scaleYNumber);
}

} // namespace

QString Alert::okLabel = QStringLiteral("确定");
QString Alert::cancelLabel = QStringLiteral("取消");
QString Alert::closeLabel = QStringLiteral("关闭");
QString Alert::yesLabel = QStringLiteral("是");
QString Alert::noLabel = QStringLiteral("否");
QString Alert::addfriendLabel = QStringLiteral("加好友");
QString Alert::beSureToBuyLabel = QStringLiteral("确认购买");
QString Alert::thinkAboutLabel = QStringLiteral("再想想");
QString Alert::goRechargeLabel = QStringLiteral("去充值");
QString Alert::changeMoneyLabel = QStringLiteral("去换钱");
QString Alert::goAheadLabel = QStringLiteral("继续");
QString Alert::resetLabel = QStringLiteral("重置");

Alert* Alert::show(const QString& text, const QString& title, unsigned flags, const CloseHandler& closeHandler) {
    const Ref<Alert> box = spareOrNew(idleBoxes());
    // A pooled box still has the flags and texts of its last use, so each of them is set again
    // here. Those that turn out equal cause no rebuilding.
    box->closeHandler_ = closeHandler;
    box->setFlags(flags);
    box->setTitle(title);
    box->setText(text);
    box->validateNow();
    PopUpManager::addPopUp(box, nullptr, true);
    PopUpManager::centerPopUp(box);
    return box;
}

void Alert::createChildren() {
    if (const auto background = Style::alertBG.create())
        background_ = add(background);

    // Scaling a part does not move it, so the top is multiplied by the factor here, while the
    // width and height stay unscaled.
    titleField_ = add<TextField>({.name = "title", .frame = {0, TITLE_TOP * scaleYNumber, MIN_WIDTH, TITLE_HEIGHT}});
    titleField_->setSelectable(false);
    titleField_->setDefaultTextFormat({.font = Style::fontName,
                                       .size = Style::baseTextFontSize,
                                       .color = Style::LABEL_TEXT1,
                                       .bold = true,
                                       .align = TextAlign::Center});
    titleField_->setFilters(Style::fontFilter);
    scaleToScreen(*titleField_);

    // The message is 612 - 2 * 35 = 542 wide before scaling. Its height and position come from
    // placeMessage.
    textField_ = add<TextField>({.name = "message", .frame = {0, 0, MIN_WIDTH - 2 * TEXT_MARGIN}});
    textField_->setDefaultTextFormat({.bold = true});
    textField_->setFilters(Style::fontFilter);
    textField_->setMultiline(true);
    textField_->setWordWrap(true);
    textField_->setSelectable(true);
    textField_->addEventListener(TextField::LINK, &openLink);
    scaleToScreen(*textField_);

    buttonRow_ = add<Sprite>();
}

void Alert::setFlags(unsigned flags) {
    // The |= keeps an earlier change pending when a second call before the pass brings the same
    // value again.
    flagsChanged_ |= std::exchange(flags_, flags) != flags;
    invalidateProperties();
}

void Alert::setText(const QString& text) {
    textChanged_ |= std::exchange(text_, text) != text;
    invalidateProperties();
}

void Alert::setTitle(const QString& title) {
    titleChanged_ |= std::exchange(title_, title) != title;
    invalidateProperties();
}

void Alert::commitProperties() {
    if (std::exchange(flagsChanged_, false))
        rebuildButtons();
    if (std::exchange(textChanged_, false)) {
        const TextFormat format{
            .size = Style::baseTextFontSize, .color = Style::LABEL_TEXT1, .align = TextAlign::Center};
        textField_->setHtmlText(paragraphMarkup(text_, format));
        // The height of the message decides where it stands, so it needs a new layout. The title
        // has a fixed frame and needs none.
        invalidateDisPlayList();
    }
    if (std::exchange(titleChanged_, false))
        titleField_->setText(title_);
}

void Alert::rebuildButtons() {
    // The cast holds because addButton alone fills this row. The buttons are kept for the next set
    // of flags.
    while (buttonRow_->numChildren() > 0)
        spareButtons_.emplace_back(static_cast<Button*>(buttonRow_->removeChildAt(0).get()));

    // The order of this table, not the value of the flags, decides the places: GORECHARGE | CANCEL
    // puts the CANCEL button on the left. The captions are held by reference, so each rebuild
    // reads their current text.
    const std::pair<unsigned, const QString&> leftToRight[] = {
        {OK, okLabel},
        {GOAHEAD, goAheadLabel},
        {CANCEL, closeLabel},
        {YES, yesLabel},
        {NO, noLabel},
        {ADDFRIEND, addfriendLabel},
        {BESURETOBUY, beSureToBuyLabel},
        {THINKABOUT, thinkAboutLabel},
        {GORECHARGE, goRechargeLabel},
        {CHANGEMONEY, changeMoneyLabel},
        {RESET, resetLabel},
    };
    for (const auto& [flag, label] : leftToRight) {
        if (flags_ & flag)
            addButton(flag, label);
    }
    invalidateDisPlayList();
}

void Alert::addButton(unsigned flag, const QString& label) {
    const Ref<Button> button = spareOrNew(spareButtons_);
    // Decided by the caption and not by the flag, so any button whose caption equals one of these
    // three gets the red skin.
    const bool declines = label == cancelLabel || label == noLabel || label == closeLabel;
    button->setActualSize(buttonWidth, buttonHeight);
    button->setLabel(label);
    button->setSkinClass(declines ? Style::RedBtnUpSkin : Style::defaultBtnUpSkin());
    scaleToScreen(*button);
    // Must run before the button is added, while the count is still the button's own position: at
    // scale 1 the first stands at 0 and the second at 303.
    button->move(buttonRow_->numChildren() * (btnGap + buttonWidth * scaleXNumber), 0);
    button->addEventListener(MouseEvent::CLICK, this, &Alert::onButtonClick);
    // This name is the one link from a button to its flag; onButtonClick reads the number back out
    // of it.
    button->setCustomName(ALERT_BUTTON_PREFIX.toString() + QString::number(flag));
    buttonRow_->addChild(button);
}

void Alert::measure() {
    // A factor below 1 does not reduce the room reserved for the message.
    const double message = textField_->textHeight() * std::max(scaleYNumber, 1.0);
    // At scale 1, a message 300 high needs 300 + 109 + 50 = 459. One of 100 needs 259, so the box
    // keeps its least height of 346.
    const double needed = message + (buttonHeight + TITLE_HEIGHT) * scaleYNumber + SPARE_HEIGHT;
    setMaxHeight(Stage::getInstance().stageHeight()); // With its buttons off the screen, nobody could close it.
    setMeasuredWidth(MIN_WIDTH * scaleXNumber);
    setMeasuredHeight(std::max(needed, MIN_HEIGHT * scaleYNumber));
}

void Alert::updateDisplayList() {
    Component::updateDisplayList();
    // The gap after the last button is taken off again: two buttons at scale 1 give 2 * 303 - 20 =
    // 586, which leaves 13 on each side of a box 612 wide.
    const double rowWidth = buttonRow_->numChildren() * (buttonWidth * scaleXNumber + btnGap) - btnGap;
    buttonRow_->setPosition({(width() - rowWidth) / 2, height() - buttonHeight * scaleYNumber - BOTTOM_MARGIN});
    // Reads the position of the button row, so the row must be placed first.
    placeMessage();
    if (background_)
        stretchScaled(*background_, width(), height());
}

/// A long message moves up towards the title to stay clear of the buttons, and then loses its last lines.
void Alert::placeMessage() {
    // Works in unscaled units, like the text field's height. In a box 346 high at scale 1 the
    // buttons start at 255. A message that wants 100 starts at 75, one that wants 200 moves up to
    // 55, and one that wants 300 stops at 45 and is cut to 210.
    const double bottom = buttonRow_->y() / scaleYNumber;
    const double wanted = textField_->textHeight() + 2 * TextField::GUTTER;
    const double top = std::clamp(bottom - wanted, TITLE_TOP + TITLE_HEIGHT, TEXT_TOP);
    textField_->setHeight(std::min(wanted, std::ceil(bottom - top)));
    textField_->setPosition({TEXT_MARGIN * scaleXNumber, top * scaleYNumber});
}

void Alert::onButtonClick(Event& event) {
    const QString& name = static_cast<Button*>(event.currentTarget())->customName();
    // A name without the prefix, or with no number after it, reports flag 0.
    const unsigned flag = name.startsWith(ALERT_BUTTON_PREFIX) ? name.mid(ALERT_BUTTON_PREFIX.size()).toUInt() : 0;
    PopUpManager::removePopUp(this);
    // The handler is taken out before it is called, so the pooled box does not keep alive what the
    // handler holds.
    std::exchange(closeHandler_, {})(CloseEvent(flag));
    idleBoxes().emplace_back(this); // Only now, so that an alert shown by the handler gets another box.
}

} // namespace brisko
