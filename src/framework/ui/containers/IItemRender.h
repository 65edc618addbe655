#pragma once

#include "framework/core/ListItem.h"
#include "platform/core/Object.h"

namespace brisko {

class DisplayObject;

/// What makes a display object a row of a `DataGroup`. The list sets the host, the index and the
/// data, in that order, each time it fills the row. Rows are reused, so a row must draw all that it
/// shows from its new data.
class IItemRender {
public:
    const ListItem& data() const { return data_; }
    virtual void setData(const ListItem& data) { data_ = data; }
    DisplayObject* host() const { return host_.get(); }
    void setHost(DisplayObject* host);
    int index() const { return index_; }
    void setIndex(int index) { index_ = index; }
    virtual bool selected() const { return selected_; }
    virtual void setSelected(bool selected) { selected_ = selected; }

    /// Runs before the row is filled again and after it is taken out of its list. Unless
    /// overridden, it forgets the data, the host and the index.
    virtual void dispose();

protected:
    IItemRender();
    ~IItemRender();

private:
    ListItem data_;
    Weak<DisplayObject> host_;
    int index_ = -1;
    bool selected_ = false;
};

} // namespace brisko
