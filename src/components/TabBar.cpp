/*
 * Builds a row of equally wide tabs from a list of captions and reports the chosen index. The
 * captions become the items of a DataGroup, whose rows showCaption labels; a selection event leads
 * to onSelect and from there to the callback.
 */
#include "components/TabBar.h"

#include "components/Theme.h"
#include "components/lists/ButtonItemRender.h"
#include "framework/ui/core/Style.h"

#include <cmath>

namespace brisko {

namespace {

constexpr double TAB_GAP = 4;
constexpr int TAB_BORDER = 24;

void showCaption(IItemRender& row, const ListItem& caption) {
    // The cast throws for any other kind of row, so a replaced renderer must still make
    // ButtonItemRender rows.
    auto& tab = dynamic_cast<ButtonItemRender&>(row);
    tab.setStylekind(Style::SHOW_STYLEKIND_BASETEXT);
    tab.setLabelSize(24);
    tab.setLabel(caption.as<QString>());
}

} // namespace

TabBar::TabBar(const QStringList& captions, const Callback<void(int)>& onTab)
    : DataGroup(Layout::horizontal(TAB_GAP, HAlign::Center, VAlign::Bottom)), captions_(captions), onTab_(onTab) {}

void TabBar::createChildren() {
    setItemRender(Style::createTabClassFactory<ButtonItemRender>(Skin::embedded("tabSkin").sliced(TAB_BORDER),
                                                                 Skin::embedded("tabSelectedSkin").sliced(TAB_BORDER)));
    renderCall = &showCaption;
    addEventListener(SELECT, this, &TabBar::onSelect);
    setItems(std::vector(captions_.begin(), captions_.end()));
    setSelectedIndex(0);
    validateProperties(); // Left pending, the silent choice would also silence one made in this frame.
}

void TabBar::updateDisplayList() {
    for (int index = 0; index < numChildren(); ++index) {
        // One gap is added to the width because n tabs have only n - 1 gaps. With 600 left inside
        // the margins, three tabs get 604 / 3 - 4, rounded down to 197, and take up 599 with their
        // gaps. Without children the loop does not run, so nothing is divided by zero.
        const double share = std::floor((width() - 2 * Theme::gap + TAB_GAP) / numChildren() - TAB_GAP);
        rowAt<Component>(index)->setActualSize(share, Theme::minTapSize);
    }
    // Called after the sizes are set, so the base class lays out the new widths.
    DataGroup::updateDisplayList();
}

void TabBar::onSelect() {
    // A negative index means that no tab is selected, which the callback is not told.
    if (selectedIndex() >= 0)
        onTab_(selectedIndex());
}

} // namespace brisko
