/*
 * Builds the entries of one kind in a chain and folds them under a title. addItem() queues a
 * command and starts the chain if it is idle; each entry's completion event then calls
 * createNextEntry() for the next, until the queue is empty. Folding only attaches or detaches the
 * container, so entries can be added to it while the group is closed.
 */
#include "view/gm/GmMapGroup.h"

#include "components/Theme.h"
#include "framework/ui/core/Style.h"
#include "framework/utils/ColorUtil.h"
#include "model/records/FuncRecords.h"
#include "services/EmbedResource.h"
#include "view/gm/GmMapItem.h"

#include <algorithm>

namespace brisko {
namespace {

// Also the step from one entry to the next: an entry is 35 high and ENTRY_GAP adds 10.
constexpr double LINE_HEIGHT = 45;
constexpr double OPEN_TITLE_HEIGHT = 30;
constexpr double ENTRY_GAP = 10;
constexpr double TITLE_WIDTH = 520;
constexpr int TITLE_FONT_SIZE = 36;
/// Keeps the title's words clear of the icon, which lies on its first pixels.
const QString TITLE_INDENT = "   ";

} // namespace

void GmMapGroup::createChildren() {
    setActualSize(200, LINE_HEIGHT);
    groupLabel = add<Label>({.name = "groupLabel", .frame = {20, 0, TITLE_WIDTH, LINE_HEIGHT}});
    groupLabel->setStylekind(Style::SHOW_STYLEKIND_BASETEXT);
    groupLabel->setHtml(false);
    groupLabel->setColor(ColorUtil::RGB_BLUE);
    groupLabel->setFontSize(TITLE_FONT_SIZE);
    flagIcon = add(Theme::picture(EmbedResource::ADD_ICON()), {.name = "flagIcon", .frame = {10, 10, 28, 28}});
    letTapsThrough(*flagIcon);
    // Made but not added, since a group starts closed. The Ref keeps the container and its entries
    // alive while they are detached.
    entries = make<VGroup>(ENTRY_GAP);
    entries->setY(LINE_HEIGHT);
}

void GmMapGroup::addItem(const Shared<GmFuncInfoData>& command) {
    // isContain() does not see queued commands, so a repeated id is caught here. The later record
    // wins and goes to the back.
    std::erase_if(queue_, [&](const auto& queued) { return queued->funcId == command->funcId; });
    queue_.push_back(command);
    // While an entry is being made its completion continues the queue. Starting here as well would
    // run two chains at once.
    if (!creating_)
        createNextEntry();
}

bool GmMapGroup::isContain(const GmFuncInfoData& command) const {
    return std::ranges::any_of(entries->children(), [&](const DisplayObject* entry) {
        return static_cast<const GmMapItem*>(entry)->item()->funcId == command.funcId;
    });
}

void GmMapGroup::createNextEntry() {
    creating_ = !queue_.empty();
    if (!creating_)
        return;
    auto* entry = entries->add<GmMapItem>();
    entry->setItem(queue_.front());
    queue_.pop_front();
    entry->addEventListener(GmMapItem::CreationCompleteEvent, this, &GmMapGroup::createNextEntry);
    fitHeight();
    groupLabel->setText(TITLE_INDENT + gmfuncMapHead->funcKindName);
}

void GmMapGroup::setIsOpen(bool open) {
    // The exchange stores the new state and yields the old one. If they are equal there is nothing
    // to attach or detach.
    if (std::exchange(isOpen_, open) == open)
        return;
    if (open)
        addChild(entries.get());
    else
        entries->removeFromParent();
    flagIcon->setSource(open ? EmbedResource::SUB_ICON() : EmbedResource::ADD_ICON());
    fitHeight();
}

void GmMapGroup::fitHeight() {
    // Three entries make an open group 30 + 45 * 3 = 165 high, a closed one is 45. The result
    // depends on the number of entries, so it is worked out again after each new one.
    setHeight(isOpen_ ? OPEN_TITLE_HEIGHT + LINE_HEIGHT * entries->numChildren() : LINE_HEIGHT);
}

} // namespace brisko
