#pragma once

#include "platform/display/Filter.h"
#include "platform/events/EventDispatcher.h"

#include <QRectF>
#include <QString>
#include <QTransform>
#include <memory>
#include <optional>

class QPainter;

namespace brisko {

class Sprite;
class Stage;

enum class BlendMode { Normal, Add };

/// A node of the display tree: something with a place and a look, which pointer events can reach.
class DisplayObject : public EventDispatcher {
public:
    ~DisplayObject() override;

    /// The name that a layout gave it.
    const QString& name() const { return name_; }
    void setName(const QString& name) { name_ = name; }
    /// A second name that the driver finds it by.
    virtual QString tag() const { return {}; }
    /// The text that it draws itself, without markup.
    virtual QString shownText() const { return {}; }

    Sprite* parent() const { return parent_; }
    /// Null unless it is in the stage's tree.
    Stage* stage() const;
    void removeFromParent();
    /// The nearest ancestor that is a `T`.
    template <class T>
    T* ancestor() const {
        for (EventDispatcher* above = eventParent(); above; above = static_cast<DisplayObject*>(above)->eventParent())
            if (auto* found = dynamic_cast<T*>(above))
                return found;
        return nullptr;
    }

    // Place, in the parent's coordinates. Numbers that are not finite are ignored.

    double x() const { return x_; }
    double y() const { return y_; }
    QPointF position() const { return {x_, y_}; }
    virtual void setX(double x);
    virtual void setY(double y);
    void setPosition(QPointF position);

    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double scale);
    void setScaleY(double scale);
    void setScale(double scale);
    /// In degrees, clockwise.
    double rotation() const { return rotation_; }
    void setRotation(double degrees);
    /// The turn about the vertical axis, in degrees, drawn as a horizontal squash.
    double rotationY() const { return rotationY_; }
    void setRotationY(double degrees);

    /// By default the extent of what it draws, and setting it scales the object.
    virtual double width() const;
    virtual double height() const;
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    // Look

    virtual bool visible() const { return drawn_; }
    virtual void setVisible(bool visible);
    /// The visibility that painting and hit tests go by, whatever an override of visible() reports.
    bool isDrawn() const { return drawn_; }
    double alpha() const { return alpha_; }
    void setAlpha(double alpha);
    BlendMode blendMode() const { return blendMode_; }
    void setBlendMode(BlendMode mode);

    const Filters& filters() const;
    virtual void setFilters(const Filters& filters);
    const ColorTransform& colorTransform() const;
    void setColorTransform(const ColorTransform& transform);
    /// Keeps a picture of the subtree, as filters do, until something in it changes.
    bool cacheAsBitmap() const;
    void setCacheAsBitmap(bool cache);

    /// Nothing outside this rectangle of its own coordinates is drawn or hit.
    const std::optional<QRectF>& clipRect() const { return clipRect_; }
    void setClipRect(const std::optional<QRectF>& rect);

    // Geometry

    /// From its own coordinates to its parent's.
    QTransform transform() const;
    QPointF localToGlobal(QPointF point = {}) const;
    QPointF globalToLocal(QPointF point) const;
    /// The extent of its content and of its children, hidden ones too, in the coordinates of `space` (null: the stage).
    QRectF getBounds(const DisplayObject* space) const;
    /// The extent on the stage of what it and its visible descendants paint, before any ancestor clips it.
    QRectF shownBounds() const;
    /// Whether anything that it or a visible descendant draws lies at the stage point. A transparent fill counts.
    bool hitTestPoint(QPointF stagePoint) const;

    // Pointer

    /// Pictures and shapes are not interactive: a tap on them goes to their parent.
    bool isInteractive() const { return interactive_; }
    /// When off, taps on its own content pass through to what lies below.
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool enabled) { mouseEnabled_ = enabled; }
    /// When on, a quick second click is a DOUBLE_CLICK in place of a CLICK.
    bool doubleClickEnabled() const { return doubleClickEnabled_; }
    void setDoubleClickEnabled(bool enabled) { doubleClickEnabled_ = enabled; }

protected:
    enum class Interactive { No, Yes };
    explicit DisplayObject(Interactive interactive = Interactive::No);

    /// The extent of its own content, without children, in its own coordinates.
    virtual QRectF contentBounds() const { return {}; }
    /// How far paintContent() reaches beyond contentBounds().
    virtual double contentOverhang() const { return 0; }
    virtual bool contentContains(QPointF point) const;
    /// The painter is in its own coordinates. Pen, brush, font and hints may be left changed; a clip may not.
    virtual void paintContent(QPainter&) const {}
    /// Call after anything changed that contentBounds() or paintContent() depend on.
    void invalidate();

    EventDispatcher* eventParent() const override;

private:
    friend class Damage;
    friend class HitTest;
    friend class Renderer;
    friend class Sprite;
    struct Effects;

    virtual const std::vector<Ref<DisplayObject>>& childList() const;
    Effects& effects();
    void changePlace(double& field, double value);
    void invalidatePlace();
    void invalidateAncestors();
    QTransform stageTransform() const;
    QRectF localBounds() const;
    /// What the subtree paints before its own filters, in its own coordinates.
    QRectF paintBounds() const;
    /// What it paints in the end, in its parent's coordinates. Empty when it is hidden.
    QRectF paintBoundsInParent() const;
    double filterMargin() const;

    QString name_;
    Sprite* parent_ = nullptr;
    std::unique_ptr<Effects> effects_; // most objects have none
    std::optional<QRectF> clipRect_;
    double x_ = 0;
    double y_ = 0;
    double scaleX_ = 1;
    double scaleY_ = 1;
    double rotation_ = 0;
    double rotationY_ = 0;
    double alpha_ = 1;
    BlendMode blendMode_ = BlendMode::Normal;
    bool drawn_ = true;
    bool interactive_;
    bool mouseEnabled_ = true;
    bool doubleClickEnabled_ = false;
    bool onStage_ = false;

    mutable std::optional<QRectF> paintBounds_;
    mutable std::optional<QRectF> paintBoundsInParent_;
    QRectF lastPainted_; // in the parent's coordinates, as of the last frame
    QRectF vacated_;     // where children were that have left since then
    bool changed_ = true;
    bool descendantChanged_ = false;
};

} // namespace brisko
