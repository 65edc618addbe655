/*
 * Draws a button from a caption and its up, selected and over faces. The mouse handlers and
 * setSelected only change flags and ask for a properties pass. There getCurrentSkinState turns the
 * flags into one state, and updateSkin makes and shows the faces when that state is new. The
 * layout pass then fits the caption, places it and stretches the up and selected faces to the
 * button's size.
 */
#include "framework/ui/controls/Button.h"

#include "framework/ui/controls/Label.h"
#include "framework/ui/core/Style.h"
#include "framework/utils/ColorUtil.h"
#include "platform/core/Diagnostics.h"
#include "platform/display/Stage.h"
#include "platform/input/MouseEvent.h"

#include <algorithm>

namespace brisko {
namespace {

constexpr double LABEL_MARGINS = 10;

/// The share of the spare room that lies before the caption.
double shareBefore(const QString& word, QStringView start, QStringView middle) {
    // For a caption 80 wide in a button 200 wide, the spare room is 120: the start word puts the
    // caption at 0, the middle word at 60 and any other word at 120.
    if (word == start)
        return 0;
    return word == middle ? 0.5 : 1;
}

} // namespace

Button::Button(const QString& label, const ClickHandler& onClick)
    : labelText_(label),
      labelAlign_(QStringLiteral("middle-center")),
      onClick_(onClick),
      up_{Style::defaultBtnUpSkin()},
      chosen_{Style::defaultBtnSelectedSkin()} {}

void Button::init() {
    Component::init();
    if (onClick_)
        addEventListener(MouseEvent::CLICK, std::exchange(onClick_, nullptr));
    setMouseChildren(false);
    // setLabel ignores a text equal to the stored one, so the constructor's caption is taken out
    // first. Otherwise it would never reach the label.
    setLabel(std::exchange(labelText_, {}));
}

void Button::createChildren() {
    label_ = add<Label>({.touchable = false});
    label_->setAlign(TextAlign::Center); // A label is wider than its text.
    labelColor_ = label_->color();
    // Styles the label, so label_ must exist by now.
    kindstyle();
    setButtonMode(true);
    addEventListener(MouseEvent::MOUSE_DOWN, this, &Button::onMouseGoDown);
    addEventListener(MouseEvent::ROLL_OVER, this, &Button::onMouseOver);
    addEventListener(MouseEvent::ROLL_OUT, this, &Button::onMouseOut);
}

void Button::creationCompleteHandler() {
    if (extendArea_)
        extendHitArea(extendAreaRange_);
}

void Button::setLabel(const QString& label) {
    if (label == labelText_)
        return;
    labelText_ = label;
    labelChanged_ = true;
    invalidateProperties();
    applyFade();
}

void Button::setLabelAlign(const QString& align) {
    if (std::exchange(labelAlign_, align) != align)
        invalidateDisPlayList();
}

void Button::setLabelColor(quint32 color) {
    labelColor_ = color;
    label_->setColor(color);
}

int Button::labelSize() const {
    return label_->fontSize();
}

void Button::setLabelSize(int size) {
    label_->setFontSize(size);
    invalidateDisPlayList();
}

bool Button::bold() const {
    return label_->bold();
}

void Button::setBold(bool bold) {
    label_->setBold(bold);
    invalidateDisPlayList();
}

void Button::setStylekind(int kind) {
    label_->setStylekind(kind);
    invalidateDisPlayList();
}

void Button::kindstyle(int kind) {
    setStylekind(kind == 0 ? int(Style::SHOW_STYLEKIND_FUNBTN) : kind);
}

void Button::setSelected(bool selected) {
    // Without toggle_, a call with true leaves the button unselected. down_ follows along, so a
    // deselected button does not stay pressed.
    down_ = selected_ = selected && toggle_;
    invalidateProperties();
}

void Button::setSkinClass(const Skin& skin) {
    changeSkin(up_, skin ? skin : Style::defaultBtnUpSkin());
}

void Button::setSelectedSkinClass(const Skin& skin) {
    changeSkin(chosen_, skin ? skin : Style::defaultBtnSelectedSkin());
}

void Button::setOverSkinClass(const Skin& skin) {
    if (skin == over_.source)
        return;
    dropFace(over_);
    over_.source = skin;
    // No state has been shown before the first properties pass, so the faces are then arranged as
    // for Up.
    showFaces(shownState_.value_or(SkinState::Up));
}

void Button::setEnabled(bool enabled) {
    enabled_ = enabled;
    setMouseEnabled(enabled);
    // labelColor_ keeps the normal colour while the button is disabled, so enabling brings it
    // back.
    label_->setColor(enabled ? labelColor_ : Style::buttonDisAbleLabelColor);
    applyFade();
}

void Button::applyFade() {
    ColorUtil::setGreyed(*this, !enabled_);
}

void Button::setToolTip(const Tip& tip) {
    // An empty tip gives the place back to the label's own tip, which the next layout fetches.
    hasOwnToolTip_ = bool(tip);
    Component::setToolTip(tip);
}

void Button::extendHitArea(int range, bool inParent) {
    // Bounds of 100 by 40 at 0, 0 with a range of 10 give an area of 120 by 60 from -10, -10. With
    // inParent the range counts in the parent's units and the area is mapped back into the
    // button's: at scale 0.5, a range of 10 reaches 20 of the button's own units.
    const QRectF area = getBounds(inParent && parent() ? parent() : this).adjusted(-range, -range, range, range);
    setHitArea(inParent && parent() ? transform().inverted().mapRect(area) : area);
    debugLine("create hit area:" + name());
}

void Button::commitProperties() {
    Component::commitProperties();
    if (std::exchange(labelChanged_, false)) {
        label_->setText(labelText_);
        invalidateDisPlayList();
    }
    const SkinState state = getCurrentSkinState();
    // shownState_ starts empty, so the first pass always goes on to updateSkin.
    if (std::exchange(shownState_, state) != state)
        updateSkin(state);
}

void Button::measure() {
    const DisplayObject* face = (selected_ ? chosen_ : up_).object;
    // A caption 120 wide needs 130, so it widens a button whose face is only 100 wide.
    setMeasuredWidth(std::max(label_->width() + LABEL_MARGINS, face ? face->width() : 0));
    setMeasuredHeight(std::max(label_->height(), face ? face->height() : 0));
}

void Button::updateDisplayList() {
    // The limit must be set before the label is validated, since its tip and the size used by
    // placeLabel are read after that.
    label_->setMaxWidth(explicitWidth() - LABEL_MARGINS);
    label_->validateNow();
    if (!hasOwnToolTip_)
        Component::setToolTip(label_->toolTip());
    Component::updateDisplayList();
    placeLabel();
    for (DisplayObject* face : {up_.object, chosen_.object}) {
        if (face) {
            face->setWidth(width());
            face->setHeight(height());
        }
    }
}

void Button::placeLabel() {
    label_->setY((height() - label_->height()) * shareBefore(labelAlign_.section(u'-', 0, 0), u"top", u"middle"));
    label_->setX((width() - label_->width()) * shareBefore(labelAlign_.section(u'-', 1, 1), u"left", u"center"));
}

Button::SkinState Button::getCurrentSkinState() const {
    // The order is the priority: selection hides a press, and a press hides hovering.
    if (selected_)
        return SkinState::Selected;
    if (down_)
        return SkinState::Down;
    return hovered_ ? SkinState::Over : SkinState::Up;
}

void Button::updateSkin(SkinState state) {
    makeFace(state == SkinState::Selected ? chosen_ : up_);
    // The over face is made at the first press, not by hovering. Once it exists, hovering shows it
    // as well.
    if (state == SkinState::Down)
        makeFace(over_);
    showFaces(state);

    if (!up_.object)
        return;
    // Without an over face, a press is shown by brightening the up face, and the return to Up
    // takes that back.
    if (state == SkinState::Down && !over_.object) {
        up_.object->setAlpha(1);
        ColorUtil::highLight(up_.object);
    } else if (state == SkinState::Up) {
        ColorUtil::deHighLight(up_.object);
    }
}

void Button::showFaces(SkinState state) {
    // While pressed, an over face takes the place of the up face.
    const bool overCoversUp = state == SkinState::Down && over_.object;
    if (up_.object)
        up_.object->setVisible(state != SkinState::Selected && !overCoversUp);
    if (chosen_.object)
        chosen_.object->setVisible(state == SkinState::Selected);
    if (over_.object)
        over_.object->setVisible(state == SkinState::Over || state == SkinState::Down);
}

void Button::changeSkin(Face& face, const Skin& source) {
    if (source == face.source)
        return;
    dropFace(face);
    face.source = source;
    makeFace(face);
    showFaces(shownState_.value_or(SkinState::Up));
}

void Button::makeFace(Face& face) {
    if (face.object)
        return;
    face.object = face.source.create();
    if (face.object) {
        face.object->setMouseEnabled(false);
        // Index 0 puts the face behind the caption.
        addChildAt(face.object, 0);
    }
    invalidateDisPlayList();
}

void Button::dropFace(Face& face) {
    const Ref<DisplayObject> object = std::exchange(face.object, nullptr);
    // The face is removed only if it is still a child of this button, as it may have been moved
    // elsewhere.
    if (object && object->parent() == this)
        removeChild(object);
}

void Button::onMouseGoDown() {
    down_ = true;
    // Listening on the stage also catches a release outside the button. The stage is remembered so
    // that the listener can be taken off the same object.
    pressedOn_ = stage();
    if (pressedOn_)
        pressedOn_->addEventListener(MouseEvent::MOUSE_UP, this, &Button::onMouseGoUp);
    invalidateProperties();
}

void Button::onMouseGoUp() {
    // Not stage(): the press may have taken the button off it.
    if (EventDispatcher* pressedOn = std::exchange(pressedOn_, nullptr))
        pressedOn->removeEventListener(MouseEvent::MOUSE_UP, this, &Button::onMouseGoUp);
    // A release away from the button leaves the selection as it was.
    if (toggle_ && hovered_)
        selected_ = !selected_;
    // A selected button stays down after the release. One without toggle_ comes up, unless it is
    // selected.
    down_ = selected_;
    invalidateProperties();
}

void Button::onMouseOver() {
    hovered_ = true;
    invalidateProperties();
}

void Button::onMouseOut() {
    // down_ is left alone, so a button pressed and then dragged off looks pressed until the
    // release.
    hovered_ = false;
    invalidateProperties();
}

} // namespace brisko
