/*
 * Keeps a native text field placed over a sprite that stands for it in the display tree. Setters
 * that affect size, place or border end in `recompute`, which works out the height, moves the
 * field's view port and redraws the border. That does nothing off the stage, so `onAddedToStage`
 * runs it again. `freeze` replaces the field with a picture of it, and `unfreeze` brings it back.
 */
#include "components/text/NativeTextInput.h"

#include "platform/display/Bitmap.h"
#include "platform/input/KeyboardEvent.h"
#include "platform/time/NextFrame.h"

#include <algorithm>
#include <cmath>

namespace brisko {
namespace {

constexpr double VIEWPORT_EXTRA_HEIGHT = 25;
constexpr double VIEWPORT_BORDERS = 2.5;
constexpr std::uint32_t OPAQUE_WHITE = 0xFFFFFFFF;

constexpr std::string_view INPUT_EVENTS[] = {
    Event::CHANGE.name,
    FocusEvent::FOCUS_IN.name,
    FocusEvent::FOCUS_OUT.name,
    KeyboardEvent::KEY_DOWN.name,
    KeyboardEvent::KEY_UP.name,
    NativeTextField::SOFT_KEYBOARD_ACTIVATE.name,
    NativeTextField::SOFT_KEYBOARD_ACTIVATING.name,
    NativeTextField::SOFT_KEYBOARD_DEACTIVATE.name,
};

} // namespace

NativeTextInput::NativeTextInput() : field_(make<NativeTextField>()) {
    addEventListener(Event::ADDED_TO_STAGE, this, &NativeTextInput::onAddedToStage);
    addEventListener(Event::REMOVED_FROM_STAGE, this, [this] { field_->setStage(nullptr); });
}

// Adding and removing both choose the dispatcher here, so a listener is taken off the object it
// was put on.
EventDispatcher& NativeTextInput::sourceOf(std::string_view eventName) {
    if (std::ranges::count(INPUT_EVENTS, eventName) > 0)
        return *field_;
    return *this;
}

void NativeTextInput::setFontSize(int size) {
    changeFormat(&TextFormat::size, size);
    recompute();
}

void NativeTextInput::setBorderThickness(int thickness) {
    borderThickness_ = thickness;
    recompute();
}

void NativeTextInput::setBorderColor(Rgb color) {
    borderColor_ = color;
    recompute();
}

void NativeTextInput::setBorderCornerSize(int size) {
    borderCornerSize_ = size;
    recompute();
}

void NativeTextInput::setX(double x) {
    Sprite::setX(x);
    recompute();
}

void NativeTextInput::setY(double y) {
    Sprite::setY(y);
    recompute();
}

void NativeTextInput::setWidth(double width) {
    // Whole and not negative: 120.7 becomes 120, and -5 becomes 0.
    width_ = std::max(0.0, std::trunc(width));
    recompute();
}

void NativeTextInput::validateDisplay() {
    // A frame later, moves that ancestors make in this one count too.
    callInNextFrame({this, &NativeTextInput::recompute});
}

void NativeTextInput::freeze() {
    // Drops an older picture and shows the field again before it is drawn.
    unfreeze();
    const QSize size = field_->viewPort().size().toSize();
    const Ref<BitmapData> picture = make<BitmapData>(size.width(), size.height(), OPAQUE_WHITE);
    picture->draw(*field_);
    const Ref<Shape> border = make<Shape>();
    drawBorder(border->graphics());
    // The picture starts where the view port does, one border inside the sprite. With a border of
    // 2 the outline shifts by -2 here and the bitmap by 2 below, so it lands in its old place.
    picture->draw(*border, QTransform::fromTranslate(-borderThickness_, -borderThickness_));

    snapshot = addNew<Bitmap>(picture);
    snapshot->setPosition(QPoint(borderThickness_, borderThickness_));
    field_->setVisible(false);
}

void NativeTextInput::unfreeze() {
    if (const Ref<Bitmap> still = std::exchange(snapshot, nullptr)) {
        removeChild(still);
        field_->setVisible(true);
    }
}

QRectF NativeTextInput::contentBounds() const {
    return Sprite::contentBounds() | QRectF(0, 0, width_, height_);
}

void NativeTextInput::onAddedToStage() {
    field_->setStage(stage());
    recompute();
}

void NativeTextInput::recompute() {
    if (!stage())
        return;
    const double border = borderThickness_;
    const double line = field_->getLineMetrics(0).height();
    height_ = std::trunc(line + 2 * border + 2 * TextField::GUTTER);
    field_->setName(name()); // The driver looks for what takes the taps.
    // In global coordinates, as the field floats over the stage. A width of 200, a border of 2, a
    // line height of 30 and a font size of 24 give a view port of 195 by 61 (60 - 24 + 25).
    field_->setViewPort({localToGlobal() + QPointF(border, border),
                         QSizeF(std::round(width_ - VIEWPORT_BORDERS * border),
                                std::round(2 * line - field_->defaultTextFormat().size) + VIEWPORT_EXTRA_HEIGHT)});
    drawBorder(graphics());
    invalidate();
}

void NativeTextInput::drawBorder(Graphics& graphics) const {
    if (borderThickness_ <= 0)
        return;
    graphics.clear().lineStyle(borderThickness_, borderColor_);
    graphics.drawRoundRect(0, 0, width_ - borderThickness_, height_, borderCornerSize_);
}

} // namespace brisko
