#pragma once

#include "framework/core/ArrayList.h"
#include "framework/ui/containers/Group.h"

namespace brisko {

class AdvanceScroller;
class DataGroup;

/// A list that the server sends a page at a time: the rows so far, a load-more row while some are missing, and a group
/// for when there are none at all. It takes its size from its frame, and shows nothing until the first page.
///
///     pages = add<PagedList>({.frame = Theme::listArea}, "friendList",
///                            PagedList::PageRequest(this, CG_QUERY_FRIENDS_LIST));
///     pages->list->rows<FriendItemRender>();
///     pages->emptyGroup->add<Placard>({}, "friends", tr("friend.none"));
class PagedList : public Group {
public:
    /// Asks for the page that begins at `start`, which is the number of rows loaded.
    using PageRequest = Callback<void(int start)>;

    PagedList(const char* listName, const PageRequest& askForPage) : listName_(listName), askForPage_(askForPage) {}

    /// The rows already shown stay as they are. A `total` of 0 or less drops them, and shows the empty group.
    template <class Record>
    void append(int total, const std::vector<std::shared_ptr<Record>>& page) {
        appendItems(total, std::vector<ListItem>(page.begin(), page.end()));
    }

    /// Removes the first record whose `field` holds `value`, if there is one.
    template <class Record, class Value>
    void removeFirst(Value Record::*field, const Value& value) {
        for (const ListItem& item : *items_) {
            if ((*item.record<Record>()).*field == value)
                return items_->removeItem(item);
        }
    }

    void clear();
    void showEmpty();
    void scrollToTop();
    int loaded() const { return items_->length(); }
    bool offersMore() const;

    AdvanceScroller* scroller = nullptr;
    DataGroup* list = nullptr;
    /// Holds the load-more row, or nothing.
    DataGroup* btnRefresh = nullptr;
    /// Centred in the frame, and as large as what is put into it.
    Group* emptyGroup = nullptr;

private:
    void createChildren() override;
    void updateDisplayList() override;

    void appendItems(int total, const std::vector<ListItem>& page);
    void offerMore(bool offer);

    const char* listName_;
    PageRequest askForPage_;
    Ref<ArrayList<ListItem>> items_ = make<ArrayList<ListItem>>();
};

} // namespace brisko
