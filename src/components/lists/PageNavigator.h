#pragma once

#include "framework/core/ArrayList.h"
#include "framework/ui/containers/HGroup.h"

namespace brisko {

class DataGroup;
class Label;
class SwipeEvent;

/// Shows a long list a page at a time in a data list of its owner's: two arrows and the page number.
class PageNavigator : public HGroup {
public:
    /// Raised for a change made through `setCurrentPage`, not for one that follows from the list.
    static constexpr EventType<> PAGE_CHANGED{"pageChanged"};

    PageNavigator();

    /// Counted from 1.
    int currentPage() const { return currentPage_; }
    void setCurrentPage(int page);
    int totalPage() const { return totalPage_; }
    /// Holds until the list is next cut into pages.
    void setTotalPage(int count);
    void onPrev() { setCurrentPage(currentPage_ - 1); }
    void onNext() { setCurrentPage(currentPage_ + 1); }

    const Ref<ArrayListBase>& dataProvider() const { return dataProvider_; }
    /// Takes over the list's callbacks, so no data list may be showing it.
    void setDataProvider(const Ref<ArrayListBase>& list);
    int pageSize() const { return pageSize_; }
    /// Takes effect when the list is next cut into pages.
    void setPageSize(int size) { pageSize_ = size; }
    DataGroup* target() const { return target_; }
    /// Swipes over the target turn the pages, but only if the list was given first.
    void setTarget(DataGroup* target);
    void setLabelWidth(double width);

    Label* label = nullptr;

protected:
    void createChildren() override;

private:
    using Page = std::vector<ListItem>;

    void repage() { repageWithout(-1); }
    void repageWithout(int leavingIndex);
    void showPage();
    void showPageNumber();
    void onSwipe(SwipeEvent& swipe);

    Ref<ArrayListBase> dataProvider_;
    Weak<DataGroup> target_;
    std::vector<Page> pages_; // empty until a list is taken
    int currentPage_ = 1;
    int totalPage_ = 1;
    int pageSize_ = 4;
};

} // namespace brisko
