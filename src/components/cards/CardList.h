#pragma once

#include "components/lists/AdvanceScroller.h"
#include "framework/ui/containers/DataGroup.h"
#include "framework/ui/controls/Button.h"
#include "model/records/CardRecords.h"

namespace brisko {

/// A scrolling list of cards that the server cuts into pages, with a button for the next page under its last row. Its
/// owner names the kind of row, `cards->list->rows<MyRow>()`, and sends the requests.
class CardList : public AdvanceScroller {
public:
    using Page = List<CardEntitySimpleClientInfo>;

    CardList(const char* listName, const Button::ClickHandler& onMore) : listName_(listName), onMore_(onMore) {}

    /// A page with start 0 replaces the rows, and any other is appended. The rows exist when this returns.
    void showPage(const Page& page, int total, int start);
    /// Drops the rows and their data, and scrolls to the top.
    void clear();

    /// False from `clear` until the next page, which may be empty.
    bool hasData() const { return cards_ != nullptr; }
    int count() const { return cards_ ? cards_->length() : 0; }
    int total() const { return total_; }
    /// What to ask for the next page with: the server counts later pages from 1.
    int nextStart() const { return count() + 1; }

    DataGroup* list = nullptr;
    Button* more = nullptr;

private:
    void createChildren() override;
    void arrange();

    const char* listName_;
    Button::ClickHandler onMore_;
    Group* holder = nullptr;
    Component* emptyHint = nullptr;
    Ref<ArrayList<Shared<CardEntitySimpleClientInfo>>> cards_;
    int total_ = 0;
    int lastStart_ = 0;
};

} // namespace brisko
