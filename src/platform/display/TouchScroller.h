#pragma once

#include "platform/core/Watchable.h"
#include "platform/display/Sprite.h"
#include "platform/time/Clock.h"

#include <array>

namespace brisko {

class MouseEvent;

/// A window onto larger content that follows a drag, glides on after it, springs back from beyond
/// its ends and answers the wheel. A drag that scrolls is no click. Of nested scrollers, the
/// innermost one that can move along the drag takes it.
class TouchScroller : public Sprite {
public:
    /// How far the content is moved left and up. A written position is taken as it is, also beyond
    /// the ends, and stops any glide.
    struct Viewport {
        Watchable<double> horizontalScrollPosition;
        Watchable<double> verticalScrollPosition;
    };

    TouchScroller();

    /// Holds what scrolls.
    Sprite& holder() const { return *holder_; }
    QSizeF contentSize() const { return {axes_[0].content, axes_[1].content}; }
    /// Content that no longer reaches the window's far edge is pulled back to it.
    void setContentSize(QSizeF size);

    double width() const override { return axes_[0].window; }
    double height() const override { return axes_[1].window; }
    void setWidth(double width) override;
    void setHeight(double height) override;

    /// The thumbs show only while the content moves.
    void setThumbsVisible(bool visible) { thumbs_->setVisible(visible); }
    /// Multiplies the step of the wheel.
    int lineSize() const { return lineSize_; }
    void setLineSize(int size) { lineSize_ = size; }

    Viewport viewport;

protected:
    void onCreated() override;

private:
    struct Axis {
        double end() const { return content > window ? content - window : 0; }
        /// How far a position lies beyond the nearer end; negative before the start.
        double overshoot(double at) const;
        /// A list that was emptied is about to be filled again, and keeps its place until then.
        bool isPastContent() const { return content > 0 && position.get() > end(); }

        Watchable<double>& position;
        double window = 0;
        double content = 0;
        double velocity = 0; // pixels a second
        double pressPosition = 0;
        bool dragged = false;
        bool gliding = false;
    };

    struct Sample {
        QPointF point;
        Milliseconds time;
    };

    void onPress(MouseEvent& event);
    void onDrag(MouseEvent& event);
    void onRelease();
    void onWheel(MouseEvent& event);
    void onPositionChanged();
    bool beginDrag(QPointF way);
    QPointF flingVelocity() const;

    void settleSoon();
    void settle();
    void startGliding(Axis& axis, double velocity);
    void animate();
    void glide(Axis& axis);
    bool scrollTo(Axis& axis, double position);

    void resizeWindow();
    void flashThumbs();

    std::array<Axis, 2> axes_; // horizontal, vertical
    Sprite* holder_ = nullptr;
    Shape* thumbs_ = nullptr;
    QPointF pressPoint_;
    std::vector<Sample> trail_;
    int lineSize_ = 1;
    bool claimed_ = false;
    bool movingItself_ = false;
};

} // namespace brisko
