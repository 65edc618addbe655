#pragma once

#include "framework/core/ArrayList.h"
#include "framework/ui/containers/Group.h"
#include "framework/ui/containers/IItemRender.h"
#include "framework/ui/containers/RendererFactory.h"

namespace brisko {

class MouseEvent;

/// A list: one row for each element of an `ArrayList`, and one selection, which a tap on a row
/// moves. Rows are built in the next properties pass, or by `validateNow`, and are reused.
class DataGroup : public Group {
public:
    /// Raised in the properties pass after `select`, and after a selection was lost.
    static constexpr EventType<> SELECT{"select"};

    using Group::Group;

    /// Each row is a `RowType` made from copies of the arguments.
    template <class RowType, class... Args>
    DataGroup* rows(Args... args) {
        static_assert(std::is_base_of_v<IItemRender, RowType>);
        setItemRender(RendererFactory::from([=] { return make<RowType>(args...); }));
        return this;
    }

    /// Sets `renderCall` to a method that takes the row by its own type.
    template <class Owner, class RowType>
    DataGroup* onRender(Owner* owner, void (Owner::*fill)(RowType&)) {
        renderCall = {owner, [owner, fill](IItemRender& row) { (owner->*fill)(dynamic_cast<RowType&>(row)); }};
        return this;
    }

    /// Shows a new list of these elements.
    template <class T>
    void setItems(std::vector<T> items) {
        setDataProvider(make<ArrayList<T>>(std::move(items)));
    }

    /// Null when there is no such row, or it is of another type.
    template <class RowType = IItemRender>
    RowType* rowAt(int index) const {
        return dynamic_cast<RowType*>(getChildAt(index));
    }
    /// The rows that have been built, in order.
    template <class RowType>
    std::vector<RowType*> builtRows() const {
        std::vector<RowType*> built;
        for (int index = 0; auto* row = rowAt<RowType>(index); ++index)
            built.push_back(row);
        return built;
    }

    const Ref<ArrayListBase>& dataProvider() const { return dataProvider_; }
    /// Takes over the list's callbacks: a list drives one data list at a time.
    void setDataProvider(const Ref<ArrayListBase>& list);
    const Ref<RendererFactory>& itemRender() const { return itemRender_; }
    void setItemRender(const Ref<RendererFactory>& factory);

    /// -1 for none.
    int selectedIndex() const { return selectedIndex_; }
    /// Selects as a tap does: `SELECT` and `onChangeCallBK` follow.
    void select(int index);
    /// Selects without telling anyone.
    void setSelectedIndex(int index);
    ListItem selectedItem() const;
    void setSelectedItem(const ListItem& item);

    /// Throws for anything but an `IItemRender`.
    DisplayObject* addChild(DisplayObject* child) override;

    /// Called each time a row has been filled.
    Callback<void(IItemRender& row, const ListItem& item)> renderCall;
    /// Called each time a row has been taken out and disposed.
    Callback<void(IItemRender& row, const ListItem& item)> disposeCall;
    Callback<void(const ListItem& selected)> onChangeCallBK;

protected:
    void init() override;
    void commitProperties() override;
    /// Fills the row at the position, or a spare or new one when there is none.
    virtual Ref<DisplayObject> createItemRender(const ListItem& item, int index);

private:
    bool moveSelection(int index);
    void onClick(MouseEvent& event);

    void rebuild();
    void commitSelection();
    Ref<DisplayObject> spareOrNewRow();
    void fill(DisplayObject& row, const ListItem& item, int index);
    void retireRowAt(int index);
    void renumberRowsFrom(int index);

    void addItemAt(const ListItem& item, int index);
    void removeItemAt(int index);
    void removeAll();
    void addAll();
    void updataItemAt(int index);

    Ref<ArrayListBase> dataProvider_;
    Ref<RendererFactory> itemRender_;
    std::vector<Ref<DisplayObject>> pool_;
    int selectedIndex_ = -1;
    bool listChanged_ = false;
    bool factoryChanged_ = false;
    bool selectionChanged_ = false;
    bool silently_ = false;
};

} // namespace brisko
