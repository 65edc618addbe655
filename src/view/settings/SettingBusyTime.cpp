/*
 * Edits the hours and the switch of the push notifications. Arrow taps and server reports both
 * pass through setHours(), which alone writes the hours and refuses a pair that breaks the range.
 * The arrows change local state only; toggle() sends the hours along with the opposite switch
 * value. update() writes to the labels and the button, so createChildren() must have run first.
 */
#include "view/settings/SettingBusyTime.h"

#include "components/Theme.h"
#include "model/locale/LocaleManager.h"
#include "net/PlayerMessages.h"

namespace brisko {
namespace {

constexpr int HOURS_PER_DAY = 24;

QString hourText(int hour) {
    return QString::number(hour) + ":00";
}

} // namespace

void SettingBusyTime::createChildren() {
    constexpr auto hour = Theme::inkHeading.sized(44).centered();
    constexpr auto caption = Theme::heading.centered();

    auto* frame = add(Theme::popUp(tr("SettingLayer.push"), {560, 640}, {this, [this] { setVisible(false); }}));
    frame->add(Theme::picture("Art('gameAssets/settings/hours.png')"), {.frame = {30, 80}});
    frame->add(Theme::label(tr("SettingLayer.from"), caption), {.frame = {70, 92, 170}});
    frame->add(Theme::label(tr("SettingLayer.until"), caption), {.frame = {320, 92, 170}});
    addArrow(*frame, "startUp", {123, 136}, -1, 0);
    startTimeLabel = frame->add(Theme::label({}, hour), {.name = "startTimeLabel", .frame = {70, 222, 170}});
    addArrow(*frame, "startDown", {123, 304}, 1, 0);
    addArrow(*frame, "endUp", {373, 136}, 0, -1);
    endTimeLabel = frame->add(Theme::label({}, hour), {.name = "endTimeLabel", .frame = {320, 222, 170}});
    addArrow(*frame, "endDown", {373, 304}, 0, 1);
    busyTime = frame->add(Theme::label({}, Theme::title.sized(36)), {.name = "busyTime", .frame = {30, 400, 500}});
    frame->add(Theme::paragraph(tr("SettingLayer.pushHint"), Theme::hint.centered()), {.frame = {30, 458, 500}});
    openButton = frame->add(Theme::button({}, {this, &SettingBusyTime::toggle}, Theme::Tint::Brass),
                            {.name = "openButton", .frame = {180, 534}});
    // Fills the still empty labels from the members' starting values, so the panel reads "12:00 ~
    // 13:00" until a report comes.
    update(pushSwitch_, startTime_, endTime_);
}

/// As on a drum, the upper arrow leads to the earlier hour.
void SettingBusyTime::addArrow(Group& parent, const char* name, QPointF at, int startStep, int endStep) {
    // One of the two steps is 0 for every arrow, so the sign of the sum gives the direction.
    const auto arrow = startStep + endStep < 0 ? Theme::Arrow::Up : Theme::Arrow::Down;
    // The hours are read at the tap, through `this`, while the steps are copied. From 12 and 13,
    // startDown asks for 13 and 13, which setHours() refuses.
    const auto step = [=, this] { setHours(startTime_ + startStep, endTime_ + endStep); };
    parent.add(Theme::arrowButton(arrow, {this, step}), {.name = name, .frame = {at.x(), at.y()}});
}

QString SettingBusyTime::windowText(int start, int end) {
    return hourText(start) + " ~ " + hourText(end);
}

void SettingBusyTime::update(int enabled, int start, int end) {
    // Taken over even if setHours() then refuses the hours.
    pushSwitch_ = enabled;
    setHours(start, end);
    openButton->setLabel(pushSwitch_ == 0 ? tr("SettingLayer.isclose") : tr("SettingLayer.isopen"));
}

void SettingBusyTime::setHours(int start, int end) {
    // The end may be 24, which leaves 23 as the latest start. A window across midnight, such as 22
    // to 6, fails start < end and leaves everything as it was.
    if (start < 0 || start >= end || end > HOURS_PER_DAY)
        return;
    startTime_ = start;
    endTime_ = end;
    startTimeLabel->setText(hourText(start));
    endTimeLabel->setText(hourText(end));
    busyTime->setText(windowText(start, end));
}

void SettingBusyTime::toggle() {
    // Sends 1 for 0, and 0 for any other value. pushSwitch_ and the button's label stay as they
    // are until update() brings the server's setting.
    PlayerCGMessage::CG_PUSH_NOTITFICATION_SETTING(pushSwitch_ == 0 ? 1 : 0, startTime_, endTime_);
}

} // namespace brisko
