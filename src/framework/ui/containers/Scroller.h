#pragma once

#include "framework/ui/core/Component.h"

namespace brisko {

class ScrollBar;

/// A window onto a larger content, moved by two scroll bars that show only while it overflows.
/// `add` gives it its content.
class Scroller : public Component {
public:
    DisplayObject* content() const { return content_; }
    void setContent(DisplayObject* content);
    /// The step of the bars' arrows.
    int lineSize() const;
    void setLineSize(int size);

    ScrollBar* vScrollbar = nullptr;
    ScrollBar* hScrollbar = nullptr;

protected:
    void init() override;
    void createChildren() override;
    void updateDisplayList() override;
    void addContent(DisplayObject* child) override { setContent(child); }

private:
    void scrollContent();

    Shape* corner_ = nullptr;
    Sprite* viewport_ = nullptr;
    Ref<DisplayObject> content_;
};

} // namespace brisko
