#pragma once

#include "platform/core/Singleton.h"
#include "platform/display/Sprite.h"

#include <QSize>

namespace brisko {

/// The root of the display tree. It has a fixed logical size, which the window scales to fit, and hears every pointer
/// and key event that nothing stopped.
class Stage : public Singleton<Stage, Sprite> {
public:
    static constexpr QSize DESIGN_SIZE{640, 960};
    /// The mouse left the window.
    static constexpr EventType<> MOUSE_LEAVE{"mouseLeave"};

    int stageWidth() const { return size_.width(); }
    int stageHeight() const { return size_.height(); }
    QRect rect() const { return {{}, size_}; }
    /// Raises RESIZE.
    void setStageSize(QSize size);

    /// The object that keys go to; null when there is none or it has left the stage.
    DisplayObject* focus() const;
    /// Raises FOCUS_OUT and FOCUS_IN.
    void setFocus(DisplayObject* object);

protected:
    void onCreated() override;

private:
    QSize size_ = DESIGN_SIZE;
    Weak<DisplayObject> focus_;
};

} // namespace brisko
