/*
 * Sorts commands into groups by kind, inside one scroller. A command passes through addSubItem(),
 * which makes its group if needed and then hands it over unless it already has an entry there.
 */
#include "view/gm/GmFuncList.h"

#include "components/Theme.h"
#include "model/records/FuncRecords.h"
#include "view/gm/GmMapGroup.h"

namespace brisko {

void GmFuncList::createChildren() {
    ListScroller = add<AdvanceScroller>({.name = "ListScroller"});
    mainGroup = ListScroller->add<VGroup>({.name = "mainGroup"}, 12);
}

void GmFuncList::addHeadItem(const Shared<GmFuncInfoData>& command) {
    if (groupOf(*command))
        return;
    auto* group = mainGroup->add<GmMapGroup>({}, command);
    // Uses groupLabel straight after the add, so the group's createChildren() must have run by
    // then.
    group->groupLabel->addEventListener(MouseEvent::CLICK, group, &GmMapGroup::toggle);
}

void GmFuncList::addSubItem(const Shared<GmFuncInfoData>& command) {
    // Guarantees that groupOf() below finds a group.
    addHeadItem(command);
    if (GmMapGroup* group = groupOf(*command); !group->isContain(*command))
        group->addItem(command);
}

// New groups start folded, so refilling the list also folds the kinds that were open.
void GmFuncList::clear() {
    mainGroup->removeAllChild();
    mainGroup->invalidateDisPlayList();
    ListScroller->setVerticalScrollPosition(0);
}

GmMapGroup* GmFuncList::groupOf(const GmFuncInfoData& command) const {
    // The cast relies on mainGroup holding nothing but GmMapGroup children.
    for (DisplayObject* child : mainGroup->children())
        if (auto* group = static_cast<GmMapGroup*>(child); group->gmfuncMapHead->funcKindName == command.funcKindName)
            return group;
    return nullptr;
}

void GmFuncList::setViewX(int x) {
    ListScroller->setX(x);
}

void GmFuncList::setViewY(int y) {
    ListScroller->setY(y);
}

void GmFuncList::setViewW(int width) {
    ListScroller->setWidth(width);
}

void GmFuncList::setViewH(int height) {
    ListScroller->setHeight(height);
}

} // namespace brisko
