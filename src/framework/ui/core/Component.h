#pragma once

#include "framework/ui/core/IToolTip.h"
#include "framework/ui/core/Placement.h"
#include "platform/display/Sprite.h"

namespace brisko {

/// A distance from a parent's edge, given as a number or as a text that holds one.
struct Constraint {
    Constraint(double pixels) : pixels(pixels) {}
    Constraint(const QString& text) : pixels(text.toDouble()) {}
    double pixels;
};

/// Makes the object, and all that it holds, ignore the pointer.
void letTapsThrough(DisplayObject& object);

/// The base of everything that screens are made of. It has a logical size, whatever it draws, and
/// applies its changes once per frame (see `ComponentManager`). It stays hidden until its first
/// validation.
class Component : public Sprite, public IToolTip {
public:
    static constexpr EventType<> PRE_INITIALIZED{"preInitialized"};
    static constexpr EventType<> CREATE_COMPLETE{"createComplete"};
    static constexpr EventType<> SHOW{"show"};
    static constexpr EventType<> HIDE{"hide"};

    /// Makes a child from the constructor's arguments and puts it on top. This component owns it.
    template <class T, class... Args>
    T* add(const Placement& placement = {}, Args&&... args) {
        return add(make<T>(std::forward<Args>(args)...), placement);
    }

    /// Puts a child that is already made, such as one from `Theme`, on top.
    template <class T>
    T* add(const Ref<T>& child, const Placement& placement = {}) {
        place(*child, placement);
        addContent(child.get());
        return child.get();
    }

    /// The explicit size where one is set, otherwise the measured one.
    double width() const override { return width_.reported(); }
    double height() const override { return height_.reported(); }
    void setWidth(double width) override { resize(width_, width); }
    void setHeight(double height) override { resize(height_, height); }
    /// Fixes both sides, or releases one that is `notSet`, without a resize event.
    virtual void setActualSize(double width, double height);
    double explicitWidth() const { return width_.fixed; }
    double explicitHeight() const { return height_.fixed; }

    double measuredWidth() const { return width_.measured; }
    double measuredHeight() const { return height_.measured; }
    void setMeasuredWidth(double width) { takeMeasure(width_, width); }
    void setMeasuredHeight(double height) { takeMeasure(height_, height); }

    /// Bounds of the measured size; they never touch an explicit one.
    double minWidth() const { return width_.min; }
    double maxWidth() const { return width_.max; }
    double minHeight() const { return height_.min; }
    double maxHeight() const { return height_.max; }
    void setMinWidth(double width) { setBound(width_.min, width, width > width_.actual); }
    void setMaxWidth(double width) { setBound(width_.max, width, width < width_.actual); }
    void setMinHeight(double height) { setBound(height_.min, height, height > height_.actual); }
    void setMaxHeight(double height) { setBound(height_.max, height, height < height_.actual); }

    /// Positions are whole pixels; a half goes up.
    void setX(double x) override;
    void setY(double y) override;
    void move(double x, double y) { setPosition({x, y}); }

    /// Constraints take effect when the parent next lays out.
    double left() const { return left_; }
    double right() const { return right_; }
    double top() const { return top_; }
    double bottom() const { return bottom_; }
    double horizontalCenter() const { return horizontalCenter_; }
    double verticalCenter() const { return verticalCenter_; }
    void setLeft(Constraint distance) { setConstraint(left_, distance.pixels); }
    void setRight(Constraint distance) { setConstraint(right_, distance.pixels); }
    void setTop(Constraint distance) { setConstraint(top_, distance.pixels); }
    void setBottom(Constraint distance) { setConstraint(bottom_, distance.pixels); }
    void setHorizontalCenter(double offset) { setConstraint(horizontalCenter_, offset); }
    void setVerticalCenter(double offset) { setConstraint(verticalCenter_, offset); }

    /// The logical visibility, which `isDrawn` follows once the component is initialized.
    bool visible() const override { return visible_; }
    void setVisible(bool visible) override { setVisible(visible, false); }
    void setVisible(bool visible, bool silent);

    bool enabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);

    const Tip& toolTip() const override { return toolTip_; }
    void setToolTip(const Tip& tip) override;

    /// The tag by which tutorial steps point at a control. Setting it registers the component with
    /// `ControlManager`.
    const QString& customName() const { return customName_; }
    void setCustomName(const QString& name);
    QString tag() const override { return customName_; }

    /// Validates the component first.
    void setFilters(const Filters& filters) override;
    void setRunSelfFun(bool) {}

    void invalidateProperties();
    void invalidateDisPlayList();
    void validateProperties();
    void validateDisplayList();
    /// Runs both passes of this component, not of its children, so that its size can be read.
    void validateNow();

    bool initialized() const { return initialized_; }
    void setInitialized(bool initialized);

protected:
    void onCreated() override;

    virtual void preInitializedHandler() {}
    /// An override calls this first and then sets its own defaults.
    virtual void init();
    /// The layout: builds the children, once, from bottom to top.
    virtual void createChildren() {}
    /// Applies the properties that changed since the last pass.
    virtual void commitProperties() {}
    /// Sets the measured size.
    virtual void measure() {}
    /// Sizes and places the children.
    virtual void updateDisplayList() { measure(); }
    /// Runs once, when the component is first shown.
    virtual void creationCompleteHandler() {}

    /// Where `add` puts a child.
    virtual void addContent(DisplayObject* child);

    static Filter getShadow(double distance, bool inner = false);

    bool enabled_ = true;

private:
    friend class ComponentManager;

    struct Extent {
        double reported() const { return isSet(fixed) ? fixed : actual; }

        double fixed = notSet;
        double actual = 0;
        double measured = 0;
        double min = notSet;
        double max = notSet;
    };

    /// What `ComponentManager` knows about one kind of pass for this component.
    struct PassState {
        bool pending = false;
        bool ready = false;
    };

    static void place(DisplayObject& child, const Placement& placement);
    void resize(Extent& extent, double size);
    void takeMeasure(Extent& extent, double size);
    void setBound(double& bound, double value, bool exceeded);
    void setConstraint(double& constraint, double value);

    Extent width_;
    Extent height_;
    double left_ = notSet;
    double right_ = notSet;
    double top_ = notSet;
    double bottom_ = notSet;
    double horizontalCenter_ = notSet;
    double verticalCenter_ = notSet;
    Tip toolTip_;
    QString customName_;
    bool visible_ = true;
    bool initialized_ = false;

    PassState propertiesPass_;
    PassState displayPass_;
    bool awaitsInit_ = false;
    unsigned madeInRun_ = 0;
};

} // namespace brisko
