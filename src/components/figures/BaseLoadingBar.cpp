/*
 * Draws a track, a fill and a text over them, with an optional label below. Percentages and hit
 * points both pass through showValue, which stores the percentage, writes the text and calls
 * layOut. Skins, offsets and the track width lead to layOut as well, so the fill always follows
 * the stored value. Default skins are taken only when the bar first reaches the stage, which
 * leaves the owner time to set its own.
 */
#include "components/figures/BaseLoadingBar.h"

#include "components/Theme.h"
#include "framework/ui/core/Style.h"
#include "platform/text/TextField.h"

#include <algorithm>

namespace brisko {
namespace {

constexpr int PERCENT_SIZE = 20;
constexpr int HIT_POINTS_SIZE = 24;
constexpr int LABEL_SIZE = 22;

/// Half of a length, in whole pixels.
double half(double length) {
    // A length of 101.7 gives 50; one that is not set gives 0.
    return isSet(length) ? std::floor(std::trunc(length) / 2) : 0;
}

TextFormat boldWhite(int size) {
    return {.size = size, .color = Theme::white, .bold = true};
}

} // namespace

BaseLoadingBar::BaseLoadingBar() : valueField(addText(PERCENT_SIZE)) {
    setMouseChildren(false);
    addEventListener(Event::ADDED_TO_STAGE, this, &BaseLoadingBar::takeDefaultSkins);
}

void BaseLoadingBar::setTrackSkin(const Skin& skin) {
    if (std::exchange(trackSkin_, skin) != skin)
        replaceFace(track, skin, 0);
}

void BaseLoadingBar::setBarSkin(const Skin& skin) {
    if (std::exchange(barSkin_, skin) != skin)
        replaceFace(bar_, skin, track ? 1 : 0);
}

void BaseLoadingBar::setOffsetX(double offset) {
    offset_.setX(offset);
    layOut();
}

void BaseLoadingBar::setOffsetY(double offset) {
    offset_.setY(offset);
    layOut();
}

void BaseLoadingBar::setTrackWidth(double width) {
    trackWidth_ = width;
    layOut();
}

void BaseLoadingBar::setValue(int percent) {
    if (percent != value_)
        showValue(percent);
}

void BaseLoadingBar::setLabel(const QString& label) {
    if (std::exchange(label_, label) == label)
        return;
    const bool first = !labelField;
    if (first)
        labelField = addText(LABEL_SIZE);
    labelField->setText(label);
    // Only the first text is centred here; replacing a skin centres the label again.
    if (first)
        placeLabel();
}

void BaseLoadingBar::initHP(int current, int maximum, bool showText) {
    hitPoints_ = HitPoints{current, maximum};
    valueField->setDefaultTextFormat(boldWhite(HIT_POINTS_SIZE));
    valueField->setVisible(showText);
    // Writes the text after the new format is set, so that it is laid out at the larger size.
    showHitPoints();
}

void BaseLoadingBar::absoluteHP(int change) {
    if (!hitPoints_)
        return;
    // The sum is taken in 64 bits because two ints could overflow. With 30 points and a change of
    // -50 it is -20: 0 is stored, and the callback runs.
    const qint64 sum = qint64(hitPoints_->current) + change;
    // A negative maximum counts as 0, since clamp needs its upper bound not to lie below the
    // lower.
    hitPoints_->current = int(std::clamp<qint64>(sum, 0, std::max(0, hitPoints_->maximum)));
    showHitPoints();
    // Last, since it may take the bar away.
    if (sum <= 0)
        petDeadCallBack();
}

TextField* BaseLoadingBar::addText(int size) {
    TextField* field = addNew<TextField>();
    field->setAutoSize(true);
    field->setDefaultTextFormat(boldWhite(size));
    field->setFilters(Style::fontFilter);
    return field;
}

void BaseLoadingBar::replaceFace(Ref<DisplayObject>& face, const Skin& skin, int index) {
    if (face)
        face->removeFromParent();
    face = skin.create();
    if (face)
        addChildAt(face, index);
    layOut();
    placeLabel();
}

void BaseLoadingBar::takeDefaultSkins() {
    removeEventListener(Event::ADDED_TO_STAGE, this, &BaseLoadingBar::takeDefaultSkins);
    if (defaultTrackSkin && !trackSkin_) {
        // Set before the track, because setTrackSkin lays the bar out with them.
        offset_ = {defaultOffsetX, defaultOffsetY};
        setTrackSkin(defaultTrackSkin);
    }
    if (!barSkin_)
        setBarSkin(defaultBarSkin);
}

void BaseLoadingBar::showValue(int percent) {
    value_ = percent;
    valueField->setText(hitPoints_ ? QString("%1/%2").arg(hitPoints_->current).arg(hitPoints_->maximum)
                                   : QString::number(percent) + u'%');
    layOut();
}

void BaseLoadingBar::showHitPoints() {
    const auto [current, maximum] = *hitPoints_;
    // Multiplied in 64 bits against overflow and rounded down: 2 of 3 points give 66. A maximum of
    // 0 or less gives 0 instead of a division by it.
    showValue(maximum > 0 ? int(std::clamp<qint64>(qint64(current) * 100 / maximum, 0, 100)) : 0);
}

void BaseLoadingBar::layOut() {
    if (track) {
        // The first track fixes the width, and later tracks are stretched to it.
        if (!isSet(trackWidth_))
            trackWidth_ = track->width();
        track->setPosition({});
        track->setWidth(trackWidth_);
    }
    if (bar_) {
        bar_->setPosition(offset_);
        // A track of 200 with an offset of 4 leaves 192, so 50 percent gives a fill of 96. Values
        // below 0 give no width.
        bar_->setWidth(std::max(0.0, value_ / 100.0 * (trackWidth_ - 2 * offset_.x())));
    }
    const double textHeight = valueField->height();
    valueField->setX(half(trackWidth_ - valueField->width()));
    // Hit points are centred on the track alone; the percentage is centred on whichever of track
    // and fill reaches lower.
    valueField->setY(hitPoints_ ? half((track ? track->height() : 0) - textHeight)
                                : half(bottom() - textHeight) + perOffsetY);
}

void BaseLoadingBar::placeLabel() {
    if (labelField)
        labelField->setPosition({half(trackWidth_ - labelField->width()), bottom() + tipsOffsetY});
}

double BaseLoadingBar::bottom() const {
    return std::max(track ? track->height() : 0, bar_ ? bar_->y() + bar_->height() : 0);
}

} // namespace brisko
