/*
 * Collects rows that arrive page by page and switches between the scroller and the empty group. A
 * tap on the load-more row asks for the next page, and appendItems adds the answer to items_, the
 * one list that is bound to the data group for good. Whether more is offered is not stored apart:
 * it is read from btnRefresh's provider.
 */
#include "components/lists/PagedList.h"

#include "components/Theme.h"
#include "components/lists/ButtonItemRender.h"
#include "framework/ui/core/Style.h"
#include "model/locale/LocaleManager.h"

namespace brisko {
namespace {

class LoadMoreRow : public ButtonItemRender {
    void init() override {
        ButtonItemRender::init();
        const Skin wide = "Art('commonAssets/按钮-大.png')";
        // Both states get the same skin, so being selected does not change the row's background.
        setSkinClass(wide);
        setSelectedSkinClass(wide);
        setActualSize(Theme::rowWidth, 72);
        setStylekind(Style::SHOW_STYLEKIND_BASETEXT);
        setLabelSize(26);
        setLabel(tr("common.loadMore"));
    }
};

} // namespace

void PagedList::createChildren() {
    scroller = add<AdvanceScroller>({.name = "scroller", .visible = false});
    auto* column = scroller->add<VGroup>({}, Theme::gap);
    list = column->add(Theme::list(), {.name = listName_});
    btnRefresh = column->add(Theme::list(), {.name = "btnRefresh"})->rows<LoadMoreRow>();
    emptyGroup = add<Group>({.name = "emptyGroup", .horizontalCenter = 0, .verticalCenter = -40, .visible = false});

    list->setDataProvider(items_);
    // The count is read at the tap: with 20 rows loaded, the next page starts at 20.
    btnRefresh->addEventListener(MouseEvent::CLICK, this, [this] { askForPage_(loaded()); });
}

void PagedList::updateDisplayList() {
    scroller->setActualSize(width(), height());
    list->setWidth(width());
    btnRefresh->setWidth(width());
    Group::updateDisplayList();
}

void PagedList::clear() {
    items_->removeAll();
    offerMore(false);
    scrollToTop();
    scroller->setVisible(false);
    emptyGroup->setVisible(false);
}

void PagedList::showEmpty() {
    // clear hides the empty group too, so it has to come first.
    clear();
    emptyGroup->setVisible(true);
}

void PagedList::scrollToTop() {
    scroller->setVerticalScrollPosition(0);
}

bool PagedList::offersMore() const {
    return bool(btnRefresh->dataProvider());
}

void PagedList::appendItems(int total, const std::vector<ListItem>& page) {
    if (total <= 0)
        return showEmpty();
    for (const ListItem& item : page)
        items_->addItem(item);
    // Compared after the rows are added: 40 of 45 still offers more, 45 of 45 does not.
    offerMore(loaded() < total);
    scroller->setVisible(true);
    emptyGroup->setVisible(false);
}

void PagedList::offerMore(bool offer) {
    // The single element only makes one row appear; LoadMoreRow does not read its value.
    btnRefresh->setDataProvider(offer ? make<ArrayList<int>>(std::vector{0}) : nullptr);
}

} // namespace brisko
