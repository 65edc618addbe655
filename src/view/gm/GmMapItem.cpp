/*
 * Shows a command's name as a tappable line that lights up under the pointer. setItem() only
 * stores the command and marks the properties as stale; commitProperties() later writes the name
 * and redraws the tap area to fit it. A tap goes out on the event bus with the command itself, so
 * the entry need not know who handles it.
 */
#include "view/gm/GmMapItem.h"

#include "components/Theme.h"
#include "framework/mvc/EventBus.h"
#include "framework/ui/core/Style.h"
#include "model/ApplicationCMD.h"
#include "model/records/FuncRecords.h"

#include <algorithm>

namespace brisko {
namespace {

constexpr double INDENT = 45;
constexpr QSizeF SIZE{180, 35};
constexpr int FONT_SIZE = 32;
constexpr Rgb HIGHLIGHT = 0x0000FF;
constexpr double HIGHLIGHT_ALPHA = 0.5;

} // namespace

void GmMapItem::createChildren() {
    setActualSize(SIZE.width(), SIZE.height());
    setButtonMode(true);
    funcName = add(Theme::label(), {.name = "funcName", .frame = {INDENT, -3}});
    funcName->setStylekind(Style::SHOW_STYLEKIND_BASETEXT);
    funcName->setFontSize(FONT_SIZE);

    addEventListener(MouseEvent::ROLL_OVER, this, [this] { drawHighlight(true); });
    addEventListener(MouseEvent::ROLL_OUT, this, [this] { drawHighlight(false); });
    addEventListener(MouseEvent::CLICK, this, &GmMapItem::pick);
}

void GmMapItem::setItem(const Shared<GmFuncInfoData>& command) {
    item_ = command;
    invalidateProperties();
}

void GmMapItem::commitProperties() {
    funcName->setText(item_ ? item_->funcName : QString());
    // drawHighlight() reads the label's width, which has to be that of the new text.
    funcName->validateNow();
    drawHighlight(false);
}

/// Lit or not, it is the tap area, so it grows to hold a long name.
void GmMapItem::drawHighlight(bool lit) {
    // Unlit, the shape is drawn with alpha 0 instead of being left out. A name 300 wide gives a
    // rectangle from 45 to 345, a short one keeps the component's 180.
    graphics()
        .clear()
        .lineStyle(1, HIGHLIGHT, lit ? 1 : 0)
        .beginFill(HIGHLIGHT, lit ? HIGHLIGHT_ALPHA : 0)
        .drawRect(INDENT, 0, std::max(width(), funcName->width()), height());
}

void GmMapItem::pick() {
    EventBus::dispatch(ApplicationCMD::CC_CLICK_GM_FUNC, item_);
}

} // namespace brisko
