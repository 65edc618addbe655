#pragma once

#include "components/popUps/IPanel.h"
#include "framework/ui/containers/Group.h"

namespace brisko {

/// A panel that only remembers whether it is open; showing it on screen is left to its subclass or
/// its owner.
class SimplePanel : public Group, public IPanel {
public:
    void show(const Arguments& = {}) override { open_ = true; }
    void hide() override { open_ = false; }
    bool isOpen() const override { return open_; }
    void setData(const ListItem& data) override { data_ = data; }
    const ListItem& data() const override { return data_; }

private:
    ListItem data_;
    bool open_ = false;
};

} // namespace brisko
