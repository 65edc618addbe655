#pragma once

#include "framework/ui/containers/ItemRender.h"

namespace brisko {

/// A row that ignores the record it already holds, and forgets its record, host and index when it is disposed.
template <class Record>
class ForgetfulRow : public Row<Record> {
public:
    ForgetfulRow() { this->setIndex(-1); }

    void setData(const ListItem& item) override {
        if (item != IItemRender::data())
            Row<Record>::setData(item);
    }
    void dispose() override { IItemRender::dispose(); }
};

} // namespace brisko
