#pragma once

#include "framework/ui/containers/IItemRender.h"
#include "framework/ui/controls/Button.h"

namespace brisko {

/// A toggle button as the row of a list, such as a tab, with an optional name under it. A press does nothing to it:
/// only its list or its owner selects it.
class ButtonItemRender : public Button, public IItemRender {
public:
    bool selected() const override { return Button::selected(); }
    void setSelected(bool selected) override { Button::setSelected(selected); }

    void setNameLabel(const QString& text);
    /// Centres the name under the button's present width.
    void setNameLabelXValue();

protected:
    void init() override;
    void onMouseGoDown() override {}

private:
    Label* nameLabel = nullptr;
};

} // namespace brisko
