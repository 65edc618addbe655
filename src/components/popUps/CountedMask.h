#pragma once

#include "components/Theme.h"

namespace brisko {

/// The mask under a screen's pop-ups. Each pop-up shows it once on opening and hides it once on closing, and it stays
/// until the last has closed.
class CountedMask : public Group {
public:
    void showMask(bool show) {
        count_ += show ? 1 : -1;
        if (show || count_ <= 0)
            setVisible(show);
    }

    void reset() {
        count_ = 0;
        setVisible(false);
    }

protected:
    void createChildren() override {
        add(Theme::mask());
        reset();
    }

private:
    int count_ = 0;
};

} // namespace brisko
