#pragma once

#include "framework/ui/containers/Group.h"
#include "framework/ui/containers/IItemRender.h"

namespace brisko {

/// The ready-made row of a list: a group that announces each change of its data.
class ItemRender : public Group, public IItemRender {
public:
    static constexpr EventType<> DATA_CHANGE{"dataChange"};

    ItemRender() { setIndex(0); }

    void setData(const ListItem& item) override;
    void dispose() override {}
};

/// A row that shows one kind of record.
template <class Record>
class Row : public ItemRender {
public:
    /// Null until the row is first filled.
    std::shared_ptr<Record> data() const { return ItemRender::data().template record<Record>(); }

    void setData(const ListItem& item) override {
        ItemRender::setData(item);
        if (const auto record = data())
            draw(*record);
    }

protected:
    /// Runs each time the row is given a record, also the one that it already shows.
    virtual void draw(const Record& record) = 0;
};

} // namespace brisko
