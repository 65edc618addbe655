/*
 * Carries a component from creation to its first showing, and keeps its size, placement and
 * visibility. Creation hides it, builds its children and queues it with the manager. Setters then
 * store values and queue a property or display pass, whose work subclasses supply by overriding
 * hooks. Once it is marked initialized, the drawn visibility catches up with the one asked for.
 * Each side keeps an explicit, an actual and a measured size, and the explicit one wins.
 */
#include "framework/ui/core/Component.h"

#include "framework/ui/core/ComponentManager.h"
#include "framework/ui/core/ControlManager.h"
#include "framework/ui/core/Style.h"
#include "framework/ui/managers/ToolTipManager.h"

#include <cmath>

namespace brisko {

namespace {

constexpr double DISABLED_ALPHA = 0.5;

double wholePixel(double position) {
    // A half goes up on both sides of zero: 2.5 becomes 3 and -2.5 becomes -2, where std::round
    // would give -3.
    return std::floor(position + 0.5);
}

bool same(double a, double b) {
    // Two unset values count as the same, even where comparing them with == would say otherwise.
    return a == b || (!isSet(a) && !isSet(b));
}

void placeComponent(Component& child, const Placement& placement) {
    const Box& frame = placement.frame;
    if (isSet(frame.width) || isSet(frame.height)) {
        // A side that the frame leaves out keeps its explicit size. If it has none, it stays unset
        // and goes on following the measure.
        child.setActualSize(isSet(frame.width) ? frame.width : child.explicitWidth(),
                            isSet(frame.height) ? frame.height : child.explicitHeight());
    }
    if (isSet(placement.horizontalCenter))
        child.setHorizontalCenter(placement.horizontalCenter);
    if (isSet(placement.verticalCenter))
        child.setVerticalCenter(placement.verticalCenter);
}

} // namespace

void letTapsThrough(DisplayObject& object) {
    object.setMouseEnabled(false);
    if (auto* container = dynamic_cast<Sprite*>(&object))
        container->setMouseChildren(false);
}

void Component::onCreated() {
    Sprite::onCreated();
    preInitializedHandler();
    dispatchEvent(PRE_INITIALIZED);
    // Calls the base directly to hide what is drawn while visible_ keeps what was asked for.
    // setInitialized shows the component from that.
    Sprite::setVisible(false);
    init();
}

void Component::init() {
    // Children come first, since the passes queued below work on them, as do subclass defaults set
    // after this returns.
    createChildren();
    invalidateProperties();
    invalidateDisPlayList();
    ComponentManager::addPreInitComponent(*this);
}

void Component::addContent(DisplayObject* child) {
    addChild(child);
}

void Component::place(DisplayObject& child, const Placement& placement) {
    const Box& frame = placement.frame;
    if (placement.name)
        child.setName(QString::fromUtf8(placement.name));
    if (isSet(frame.x))
        child.setX(frame.x);
    if (isSet(frame.y))
        child.setY(frame.y);
    // A component takes its logical size without a resize event; other display objects go through
    // their own width and height.
    if (auto* component = dynamic_cast<Component*>(&child)) {
        placeComponent(*component, placement);
    } else {
        if (isSet(frame.width))
            child.setWidth(frame.width);
        if (isSet(frame.height))
            child.setHeight(frame.height);
    }
    // Acts just on false, so a child that hid itself while being made is not shown by the default.
    if (!placement.visible)
        child.setVisible(false);
    if (!placement.touchable)
        letTapsThrough(child);
    if (isSet(placement.alpha))
        child.setAlpha(placement.alpha);
}

void Component::setActualSize(double width, double height) {
    width_.fixed = width;
    // A released side falls back to the last measured size, which takeMeasure keeps up to date
    // even while the side is fixed.
    width_.actual = isSet(width) ? width : width_.measured;
    height_.fixed = height;
    height_.actual = isSet(height) ? height : height_.measured;
    invalidateDisPlayList();
}

void Component::resize(Extent& extent, double size) {
    // Compared with the actual size, so setting the present size raises no event and queues no
    // pass.
    if (size == extent.actual)
        return;
    extent.fixed = size;
    extent.actual = isSet(size) ? size : extent.measured;
    invalidateDisPlayList();
    dispatchEvent(Event::RESIZE);
}

void Component::takeMeasure(Extent& extent, double size) {
    // The minimum is applied last and wins over a smaller maximum. A measure of 150 with a maximum
    // of 120 gives 120.
    extent.measured = std::fmax(std::fmin(size, extent.max), extent.min); // These skip an unset bound.
    if (isSet(extent.fixed) || extent.actual == extent.measured)
        return;
    extent.actual = extent.measured;
    // No display pass is queued, because updateDisplayList calls measure and so is already running
    // one.
    dispatchEvent(Event::RESIZE);
}

void Component::setBound(double& bound, double value, bool exceeded) {
    if (same(bound, value))
        return;
    bound = value;
    // A bound that the present size already meets is stored without a pass.
    if (exceeded)
        invalidateDisPlayList();
}

void Component::setConstraint(double& constraint, double value) {
    // A changed constraint queues a pass whatever the size, as it concerns position.
    setBound(constraint, value, true);
}

void Component::setX(double x) {
    Sprite::setX(wholePixel(x));
}

void Component::setY(double y) {
    Sprite::setY(wholePixel(y));
}

void Component::setVisible(bool visible, bool silent) {
    visible_ = visible;
    // Before initialization the wish is just recorded. Afterwards a repeated call changes nothing
    // and raises no second event.
    if (!initialized_ || isDrawn() == visible)
        return;
    Sprite::setVisible(visible);
    if (!silent)
        dispatchEvent(visible ? SHOW : HIDE);
}

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    setMouseEnabled(enabled);
    setMouseChildren(enabled);
    // Enabling sets the alpha to 1, so a different alpha has to be set after this call.
    setAlpha(enabled ? 1 : DISABLED_ALPHA);
}

void Component::setToolTip(const Tip& tip) {
    if (!tip && !toolTip_) // Every label clears its tip in every pass.
        return;
    // The manager receives both the old and the new tip, so the member is replaced afterwards.
    ToolTipManager::registerToolTip(*this, toolTip_, tip);
    toolTip_ = tip;
}

void Component::setCustomName(const QString& name) {
    customName_ = name;
    ControlManager::getInstance().registerControl(name, this);
}

void Component::setFilters(const Filters& filters) {
    validateNow();
    Sprite::setFilters(filters);
}

void Component::invalidateProperties() {
    ComponentManager::addPaddingProperty(*this);
}

void Component::invalidateDisPlayList() {
    ComponentManager::addPaddingDisplay(*this);
}

void Component::validateProperties() {
    commitProperties();
    ComponentManager::removePaddingProperty(*this);
}

void Component::validateDisplayList() {
    updateDisplayList();
    ComponentManager::removePaddingDisplay(*this);
}

void Component::validateNow() {
    const Ref<Component> keepAlive(this); // A pass may run a listener that drops this component.
    // Properties go first, because committing them can change what the display pass measures and
    // draws.
    validateProperties();
    validateDisplayList();
}

void Component::setInitialized(bool initialized) {
    // Set before setVisible, which does no more than record the wish while this is false.
    initialized_ = initialized;
    if (!initialized)
        return;
    // Silent, so the first showing raises CREATE_COMPLETE and not SHOW as well. Both the event and
    // the handler find the component already visible if it is meant to be.
    setVisible(visible_, true);
    dispatchEvent(CREATE_COMPLETE);
    creationCompleteHandler();
}

Filter Component::getShadow(double distance, bool inner) {
    // The blur grows with the distance, so one number sets both how far and how soft the shadow
    // is.
    return DropShadowFilter{.distance = distance,
                            .angle = 45,
                            .color = Style::DROPSHADOW,
                            .alpha = 1,
                            .blurX = distance,
                            .blurY = distance,
                            .strength = 0.3,
                            .inner = inner};
}

} // namespace brisko
