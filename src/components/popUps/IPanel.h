#pragma once

#include "framework/core/ListItem.h"

#include <vector>

namespace brisko {

/// A pop-up panel, as the panel manager sees it.
class IPanel {
public:
    using Arguments = std::vector<ListItem>;

    virtual void show(const Arguments& arguments = {}) = 0;
    virtual void hide() = 0;
    virtual bool isOpen() const = 0;
    virtual void setData(const ListItem& data) = 0;
    virtual const ListItem& data() const = 0;

protected:
    ~IPanel() = default;
};

} // namespace brisko
