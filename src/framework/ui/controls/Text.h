#pragma once

#include "framework/ui/controls/Label.h"

namespace brisko {

/// A label for longer text: it wraps, and is 200 × 100 until it is given another size.
class Text : public Label {
public:
    using Label::Label;

    bool selectable() const;
    void setSelectable(bool selectable) { setSelable(selectable); }

protected:
    void init() override;
};

} // namespace brisko
