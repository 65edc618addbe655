#pragma once

#include "framework/ui/core/Component.h"
#include "platform/display/TouchScroller.h"

namespace brisko {

/// Scrolls one content object by touch; `add` gives it that content. It holds both positions within
/// the content, and reports where the horizontal one stands after every change of either.
class QuibScroller : public Component {
public:
    static constexpr EventType<> ARRIVEDLEFT{"ARRIVEDLEFT"};
    static constexpr EventType<> ARRIVEDMIDDLE{"ARRIVEDMIDDLE"};
    static constexpr EventType<> ARRIVEDRIGHT{"ARRIVEDRIGHT"};

    DisplayObject* content() const { return content_; }
    void setContent(DisplayObject* content);

    double horizontalScrollPosition() const { return scroller->viewport.horizontalScrollPosition; }
    void setHorizontalScrollPosition(double position);
    double verticalScrollPosition() const { return scroller->viewport.verticalScrollPosition; }
    void setVerticalScrollPosition(double position);
    void InitPostion(int horizontal, int vertical);
    /// Whether there is nothing to scroll sideways.
    bool isViewportWidthLarge() const { return width() > contentSize().width(); }

    void setBarVisible(bool visible) { scroller->setThumbsVisible(visible); }
    int lineSize() const { return scroller->lineSize(); }
    void setLineSize(int size) { scroller->setLineSize(size); }

    TouchScroller* scroller = nullptr;

protected:
    void createChildren() override;
    void measure() override;
    void updateDisplayList() override;
    void addContent(DisplayObject* child) override;

    virtual void scrollPositionHandler();

private:
    QSizeF contentSize() const;

    Ref<DisplayObject> content_;
};

} // namespace brisko
