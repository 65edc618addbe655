#pragma once

#include "framework/ui/controls/TextInput.h"

namespace brisko {

class MouseEvent;
class VScrollBar;

/// A text input of several lines, with a scroll bar while they do not all fit.
class TextArea : public TextInput {
public:
    using TextInput::TextInput;

    bool autoHideScrollBar() const;
    void setAutoHideScrollBar(bool autoHide);
    void setEnabled(bool enabled) override;

protected:
    void init() override;
    void createChildren() override;
    void updateDisplayList() override;
    void onEdited() override;

private:
    void fitField();
    void updateScrollbar();
    void onScrollbarScroll();
    void onMouseWheel(MouseEvent& event);

    VScrollBar* scrollbar_ = nullptr;
};

} // namespace brisko
