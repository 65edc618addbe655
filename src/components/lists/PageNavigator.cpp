/*
 * Cuts a list into pages and hands the current one to a target data list. Any change to the list
 * runs repageWithout, which rebuilds all the pages; the arrows and swipes go through
 * setCurrentPage, which only picks among them. Both end in showPage, which writes the number and
 * fills the target.
 */
#include "components/lists/PageNavigator.h"

#include "components/Theme.h"

#include <algorithm>

namespace brisko {

PageNavigator::PageNavigator() : HGroup(Theme::gap, HAlign::Center, VAlign::Middle) {}

void PageNavigator::createChildren() {
    setActualSize(notSet, 64);
    add(Theme::arrowButton(Theme::Arrow::Left, {this, &PageNavigator::onPrev}), {.name = "prevPage"});
    label = add(Theme::label({}, Theme::heading.centered()), {.name = "pageLabel", .frame = {0, 0, 120}});
    add(Theme::arrowButton(Theme::Arrow::Right, {this, &PageNavigator::onNext}), {.name = "nextPage"});
    showPageNumber();
}

void PageNavigator::setCurrentPage(int page) {
    // The lower bound is applied last, so the page is 1 even when the total is 0. Page 9 of 3
    // becomes 3, and at either end an arrow changes nothing.
    page = std::max(std::min(page, totalPage_), 1);
    if (std::exchange(currentPage_, page) == page)
        return;
    showPage();
    dispatchEvent(PAGE_CHANGED);
}

void PageNavigator::setTotalPage(int count) {
    totalPage_ = count;
    // setCurrentPage returns early when the page stays the same, so the new total must be written
    // here: "2 / 5" becomes "2 / 3".
    showPageNumber();
    setCurrentPage(currentPage_);
}

void PageNavigator::setDataProvider(const Ref<ArrayListBase>& list) {
    if (list == dataProvider_)
        return;
    if (dataProvider_)
        dataProvider_->forgetObserver(this);
    dataProvider_ = list;
    if (list) {
        list->itemAddCallBK = {this, &PageNavigator::repage};
        list->itemRemoveCallBK = {this, &PageNavigator::repageWithout}; // It is called before the item goes.
        list->removeAllCallBK = {this, &PageNavigator::repage};
        list->addAllCallBK = {this, &PageNavigator::repage};
        list->updataItemAtCallBK = {this, &PageNavigator::repage};
    }
    repage();
}

void PageNavigator::setTarget(DataGroup* target) {
    if (target == target_)
        return;
    if (target_)
        target_->removeEventListeners(this);
    target_ = target;
    if (!target || pages_.empty())
        return;
    showPage();
    target->addEventListener(SwipeEvent::SWIPE, this, &PageNavigator::onSwipe);
}

void PageNavigator::setLabelWidth(double width) {
    label->setWidth(width);
}

void PageNavigator::repageWithout(int leavingIndex) {
    // Starting with one empty page makes an empty or absent list read "1 / 1".
    pages_.assign(1, {});
    for (int index = 0; dataProvider_ && index < dataProvider_->length(); ++index) {
        if (index == leavingIndex)
            continue;
        // A page is opened only when an item needs it, so 8 items at 4 a page give two pages, not
        // three. A page size below 1 counts as 1.
        if (std::ssize(pages_.back()) >= std::max(pageSize_, 1))
            pages_.emplace_back();
        pages_.back().push_back(dataProvider_->itemAt(index));
    }
    totalPage_ = static_cast<int>(pages_.size());
    // If the ninth item leaves while page 3 is shown, two pages remain and page 2 is shown.
    currentPage_ = std::min(currentPage_, totalPage_);
    showPage();
}

void PageNavigator::showPage() {
    showPageNumber();
    if (!target_ || pages_.empty())
        return;
    // setTotalPage can allow page numbers beyond the pages cut so far; these show as empty.
    target_->setItems(currentPage_ <= std::ssize(pages_) ? pages_[currentPage_ - 1] : Page());
    target_->validateNow();
}

void PageNavigator::showPageNumber() {
    label->setText(QStringLiteral("%1 / %2").arg(currentPage_).arg(totalPage_));
}

void PageNavigator::onSwipe(SwipeEvent& swipe) {
    if (swipe.offsetX == -1)
        onNext();
    else
        onPrev();
}

} // namespace brisko
