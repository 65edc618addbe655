#pragma once

#include "framework/ui/core/Component.h"

namespace brisko {

class Label;
class MouseEvent;

/// One choice of several. Selecting it clears every other radio button with the same group name,
/// on whatever screen.
class RadioButton : public Component {
public:
    explicit RadioButton(const QString& label = {}, bool selected = false,
                         const Callback<void(MouseEvent&)>& onClick = {});
    ~RadioButton() override;

    bool selected() const { return selected_; }
    void setSelected(bool selected);
    const QString& groupName() const { return groupName_; }
    void setGroupName(const QString& name) { groupName_ = name; }
    const QString& label() const { return labelText_; }
    void setLabel(const QString& label);
    void setLableSize(int size);
    void setStylekind(int kind);
    void setEnabled(bool enabled) override;

protected:
    void createChildren() override;
    void measure() override;
    void updateDisplayList() override;

private:
    void select() { setSelected(true); }

    Sprite* mark_ = nullptr;
    Label* label_ = nullptr;
    QString labelText_;
    QString groupName_;
    bool selected_;
};

} // namespace brisko
