#pragma once

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

namespace brisko {

/// A window onto a strip that repeats endlessly up and down. The strip stays out of the display tree: it is
/// photographed once, and moving its `y` (by a tween, say) turns the reel.
class StripWindow : public DisplayObject {
public:
    /// The window takes the strip's place and shows its top.
    StripWindow(DisplayObject* strip, QSize size);

    /// Photographs the strip again, after its content changed.
    void refresh();

protected:
    void onCreated() override;
    QRectF contentBounds() const override { return {{}, size_}; }
    void paintContent(QPainter& painter) const override;

private:
    void follow();

    Ref<DisplayObject> strip_;
    Ref<BitmapData> photograph_;
    QSizeF size_;
    double restY_;
    double offset_ = 0;
};

} // namespace brisko
