/*
 * Keeps one row per list element and a single selection in step with the list. The list reports
 * changes through its callbacks: a single insertion or removal is applied to the rows directly
 * where possible, while larger changes set a flag and wait for commitProperties. That pass first
 * rebuilds the rows and then commits the selection, so the selected index is checked against the
 * current list. Rows taken out go to pool_ and are refilled later, until a new factory makes them
 * useless.
 */
#include "framework/ui/containers/DataGroup.h"

#include "framework/utils/Pool.h"
#include "platform/input/MouseEvent.h"

#include <stdexcept>
#include <utility>

namespace brisko {

namespace {

/// How often one pass follows up on changes that its own listeners make.
constexpr int MAX_FOLLOW_UPS = 4;

IItemRender& asRow(DisplayObject& object) {
    auto* row = dynamic_cast<IItemRender*>(&object);
    if (!row)
        throw std::invalid_argument("Can not add any child except the one implemented IItemRender!");
    return *row;
}

} // namespace

void DataGroup::init() {
    Group::init();
    addEventListener(MouseEvent::CLICK, this, &DataGroup::onClick);
}

DisplayObject* DataGroup::addChild(DisplayObject* child) {
    asRow(*child);
    return Group::addChild(child);
}

void DataGroup::setDataProvider(const Ref<ArrayListBase>& list) {
    if (list == dataProvider_)
        return;
    // The old list must let go first, or its later changes would still reach this group.
    if (dataProvider_)
        dataProvider_->forgetObserver(this);
    dataProvider_ = list;
    if (list) {
        list->itemAddCallBK = {this, &DataGroup::addItemAt};
        list->itemRemoveCallBK = {this, &DataGroup::removeItemAt};
        list->removeAllCallBK = {this, &DataGroup::removeAll};
        list->addAllCallBK = {this, &DataGroup::addAll};
        list->updataItemAtCallBK = {this, &DataGroup::updataItemAt};
    }
    // Drops the selection, which belonged to the old list, and requests a rebuild.
    removeAll();
}

void DataGroup::setItemRender(const Ref<RendererFactory>& factory) {
    if (factory == itemRender_)
        return;
    itemRender_ = factory;
    factoryChanged_ = true;
    invalidateProperties();
}

void DataGroup::select(int index) {
    moveSelection(index);
}

void DataGroup::setSelectedIndex(int index) {
    // The flag is set only when a commit will follow to clear it. Otherwise it would mute the next
    // real selection.
    if (moveSelection(index))
        silently_ = true;
}

bool DataGroup::moveSelection(int index) {
    if (index == selectedIndex_)
        return false;
    // The old row loses its mark at once, but the new one is marked in commitSelection, since it
    // may not be built yet.
    if (IItemRender* row = rowAt(selectedIndex_))
        row->setSelected(false);
    selectedIndex_ = index;
    selectionChanged_ = true;
    invalidateProperties();
    return true;
}

ListItem DataGroup::selectedItem() const {
    return dataProvider_ ? dataProvider_->itemAt(selectedIndex_) : ListItem();
}

void DataGroup::setSelectedItem(const ListItem& item) {
    select(dataProvider_ ? dataProvider_->indexOfItem(item) : -1);
}

void DataGroup::onClick(MouseEvent& event) {
    // Climbs from the clicked object to the nearest row. A row with another parent, such as one of
    // a list nested in a row, clears the selection; a click outside any row leaves it alone.
    DisplayObject* object = event.target();
    while (object && !dynamic_cast<IItemRender*>(object))
        object = object->parent();
    if (object)
        select(object->parent() == this ? getChildIndex(object) : -1);
}

void DataGroup::commitProperties() {
    Group::commitProperties();
    // A request for another pass would be absorbed by this one, so changes made by listeners are served here.
    for (int round = 0; round < MAX_FOLLOW_UPS && (listChanged_ || factoryChanged_ || selectionChanged_); ++round) {
        if (listChanged_ || factoryChanged_)
            rebuild();
        // The flag is cleared before the listeners run, so that a selection made by one of them
        // sets it again and gets another round.
        if (std::exchange(selectionChanged_, false))
            commitSelection();
    }
}

void DataGroup::rebuild() {
    listChanged_ = false;
    if (std::exchange(factoryChanged_, false)) {
        // Spare rows came from the old factory, so they go along with the shown ones instead of
        // being reused.
        pool_.clear();
        while (numChildren() > 0)
            asRow(*removeChildAt(0)).dispose();
    }
    // Without a factory or a list, count stays 0 and the loop below retires every row. With five
    // rows and three elements, count ends at 3 and the rows at 4 and 3 are retired.
    int count = 0;
    for (; itemRender_ && dataProvider_ && count < dataProvider_->length(); ++count) {
        const Ref<DisplayObject> row = createItemRender(dataProvider_->itemAt(count), count);
        // A reused row is already a child; only a spare or new one has to be added.
        if (row->parent() != this)
            addChild(row);
    }
    while (numChildren() > count)
        retireRowAt(dataProvider_ ? numChildren() - 1 : 0);
    // A pending selection is left to commitSelection, which checks its range first.
    if (IItemRender* row = rowAt(selectedIndex_); row && !selectionChanged_)
        row->setSelected(true); // The row at that position may be a new one.
    invalidateDisPlayList();
}

void DataGroup::commitSelection() {
    // An index outside the list becomes -1 here, and the change is still announced unless it was
    // silent.
    if (!dataProvider_ || selectedIndex_ < 0 || selectedIndex_ >= dataProvider_->length())
        selectedIndex_ = -1;
    else if (IItemRender* row = rowAt(selectedIndex_))
        row->setSelected(true);
    if (std::exchange(silently_, false))
        return;
    dispatchEvent(SELECT);
    onChangeCallBK(selectedItem());
}

Ref<DisplayObject> DataGroup::createItemRender(const ListItem& item, int index) {
    Ref<DisplayObject> row;
    if (index < numChildren()) {
        row = getChildAt(index);
        // The row stays in place and drops its old content before it is refilled; disposeCall is
        // not made for it.
        asRow(*row).dispose();
    } else {
        row = spareOrNewRow();
    }
    fill(*row, item, index);
    return row;
}

Ref<DisplayObject> DataGroup::spareOrNewRow() {
    const Ref<DisplayObject> spare = takeSpare(pool_);
    return spare ? spare : itemRender_->newInstance();
}

void DataGroup::fill(DisplayObject& object, const ListItem& item, int index) {
    IItemRender& row = asRow(object);
    row.setHost(this);
    row.setIndex(index);
    row.setData(item);
    // Comes last, so that the callback finds host, index and data already set.
    renderCall(row, item);
}

void DataGroup::retireRowAt(int index) {
    // This reference keeps the row alive between its removal and its return to the pool.
    const Ref<DisplayObject> object = removeChildAt(index);
    IItemRender& row = asRow(*object);
    row.setSelected(false);
    row.dispose();
    disposeCall(row, row.data());
    pool_.push_back(object);
}

void DataGroup::renumberRowsFrom(int index) {
    for (; index < numChildren(); ++index)
        rowAt(index)->setIndex(index);
    invalidateDisPlayList();
}

void DataGroup::addItemAt(const ListItem& item, int index) {
    // An element inserted at or before the selected one pushes it back: with 2 selected, an
    // insertion at 1 makes it 3. A selection still waiting for its commit keeps the index it was
    // given.
    if (selectedIndex_ >= index && !selectionChanged_)
        ++selectedIndex_;
    if (listChanged_ || factoryChanged_ || !itemRender_ || index > numChildren())
        return addAll(); // The rows are not in step with the list: the rebuild will include this one.
    const Ref<DisplayObject> row = spareOrNewRow();
    fill(*row, item, index);
    addChildAt(row, index);
    renumberRowsFrom(index);
}

void DataGroup::removeItemAt(int index) {
    // Done while the row is still in place, because moveSelection looks it up by index to unmark
    // it. Removing an earlier element only shifts the index: with 3 selected, removing 1 makes it
    // 2.
    if (index == selectedIndex_)
        select(-1);
    else if (index < selectedIndex_)
        --selectedIndex_;
    // The list may be longer than the rows built so far, in which case there is no row to retire.
    if (index < numChildren())
        retireRowAt(index);
    renumberRowsFrom(index);
}

void DataGroup::removeAll() {
    select(-1);
    addAll();
}

void DataGroup::addAll() {
    listChanged_ = true;
    invalidateProperties();
}

void DataGroup::updataItemAt(int index) {
    // Before a pending rebuild there may be a row without an element or an element without a row;
    // both are skipped.
    if (IItemRender* row = rowAt(index); row && index < dataProvider_->length())
        row->setData(dataProvider_->itemAt(index));
}

} // namespace brisko
