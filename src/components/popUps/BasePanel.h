#pragma once

#include "components/popUps/SimplePanel.h"

namespace brisko {

class Button;

/// A panel whose content lives in an inner holder, under an optional close button. A click brings
/// it to the top of its parent. A subclass must override `show`, `hide` and `isOpen`, which throw
/// here, and an override of `createChildren` calls this one first.
class BasePanel : public SimplePanel {
public:
    DisplayObject* addChild(DisplayObject* child) override;
    DisplayObject* addChildAt(DisplayObject* child, int index) override;
    void setChildren(const ChildList& children) override;
    /// Adds to the panel itself, below the content.
    DisplayObject* addRawChild(DisplayObject* child);

    void show(const Arguments& arguments = {}) override;
    void hide() override;
    bool isOpen() const override;

    bool showCloseBtn() const { return showCloseBtn_; }
    void setShowCloseBtn(bool show);
    /// Panels cannot be dragged.
    bool dragEnable() const { return false; }
    void setDragEnable(bool) {}

    bool autoCenter = true;
    /// Null until it is first asked for.
    Button* closeBtn = nullptr;
    Group* contentHolder = nullptr;

protected:
    void createChildren() override;
    void updateDisplayList() override;

    virtual void onBring2Top();
    virtual void onCloseHandle() { hide(); }
    virtual void placeCloseBtn();

private:
    bool showCloseBtn_ = false;
};

} // namespace brisko
