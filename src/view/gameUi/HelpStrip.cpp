#include "view/gameUi/HelpStrip.h"

#include "components/Theme.h"
#include "components/lists/QuibScroller.h"
#include "components/lists/RenderHelpButtomItemRender.h"
#include "model/config/IOSAccountModelLocator.h"
#include "model/player/GameFuncModelLocator.h"
#include "services/ResourcePath.h"
#include "view/gameUi/FunctionButton.h"

namespace brisko {
namespace {

constexpr int ARROW_STEP = 240;
/// The buttons' faces, side by side with their badges on them.
constexpr int BUTTON_WIDTH = 80;
/// A button's picture has this room at the left of its face, which lies under its left neighbour's badge.
constexpr int BADGE_ROOM = 29;
constexpr int BUTTONS_IN_SIGHT = 6;
// Each stop of the arrows, and both ends, then show whole buttons and nothing of the next ones.
static_assert(ARROW_STEP % BUTTON_WIDTH == 0);
constexpr int VIEW_WIDTH = BUTTONS_IN_SIGHT * BUTTON_WIDTH;
constexpr Box VIEW{(Theme::screen.width - VIEW_WIDTH) / 2, 9, VIEW_WIDTH, 96};
/// Only the round face takes taps, not the space between faces.
constexpr QRectF BUTTON_FACE{BADGE_ROOM + 4, 0, 72, 96};

} // namespace

void HelpStrip::createChildren() {
    add(Theme::picture("Art('gameAssets/panel/main/helpStrip.png')"));
    left = add(Theme::arrowButton(Theme::Arrow::Left, {this, [this] { scrollBy(-ARROW_STEP); }}),
               {.name = "left", .frame = {4, 24}});
    right = add(Theme::arrowButton(Theme::Arrow::Right, {this, [this] { scrollBy(ARROW_STEP); }}),
                {.name = "right", .frame = {572, 24}});
    helpFuncScroller = add<QuibScroller>({.name = "helpFuncScroller", .frame = VIEW});
    // The first face begins the strip; the room at its left lies before it, out of sight.
    auto* faces = helpFuncScroller->add<Group>();
    helpFunc = faces->add(Theme::strip(-BADGE_ROOM), {.name = "helpFunc", .frame = {-BADGE_ROOM, 0}})
                   ->rows<RenderHelpButtomItemRender>()
                   ->onRender(this, &HelpStrip::renderHelpFunc);
    helpFunc->setDataProvider(GameFuncModelLocator::getInstance().helpFuncList);

    helpFuncScroller->setBarVisible(false);
    helpFuncScroller->addEventListener(QuibScroller::ARRIVEDLEFT, this, &HelpStrip::onArrivedLeft);
    helpFuncScroller->addEventListener(QuibScroller::ARRIVEDMIDDLE, this, [this] { enableArrows(true, true); });
    helpFuncScroller->addEventListener(QuibScroller::ARRIVEDRIGHT, this, [this] { enableArrows(true, false); });
    faces->addEventListener(Event::RESIZE, this, &HelpStrip::rewind);
    rewind();
}

void HelpStrip::renderHelpFunc(RenderHelpButtomItemRender& button) {
    const Shared<GameFuncInfo> entry = FunctionButton::entryOf(button);
    if (!entry)
        return;
    button.setToggle(false);
    button.setHitArea(BUTTON_FACE);
    FunctionButton::dress(button, ResourcePath::getHelpGameFuncEmbedPath(FunctionButton::menuText(*entry)));
    button.addEventListener(MouseEvent::CLICK, onButton_);
    button.setVisible(entry->funcName != "公告" || !IOSAccountModelLocator::getInstance().currentClientIsChecking);
    applyBadges(button);
    rewind();
}

void HelpStrip::setBadges(const List<FunctionButtonAdditionalInfo>& badges) {
    functionButtonAdditionalInfos = badges;
    for (RenderHelpButtomItemRender* button : buttons())
        applyBadges(*button);
}

void HelpStrip::dismissBadges(int funcId) {
    for (RenderHelpButtomItemRender* button : buttons()) {
        if (FunctionButton::entryOf(*button)->funID == funcId)
            button->hideLabel();
    }
    for (const auto& badge : functionButtonAdditionalInfos)
        badge->info = QString("");
}

void HelpStrip::applyBadges(RenderHelpButtomItemRender& button) const {
    for (const auto& badge : functionButtonAdditionalInfos) {
        if (badge->buttonId == FunctionButton::entryOf(button)->funID)
            button.update(badge->info);
    }
}

std::vector<RenderHelpButtomItemRender*> HelpStrip::buttons() const {
    auto withEntry = helpFunc->builtRows<RenderHelpButtomItemRender>();
    std::erase_if(withEntry, [](const auto* button) { return !button->data(); });
    return withEntry;
}

void HelpStrip::rewind() {
    helpFuncScroller->setHorizontalScrollPosition(0);
    onArrivedLeft(); // The scroller says nothing when it was there already.
}

void HelpStrip::scrollBy(double distance) {
    helpFuncScroller->setHorizontalScrollPosition(helpFuncScroller->horizontalScrollPosition() + distance);
    enableArrows(distance > 0, distance < 0);
}

void HelpStrip::onArrivedLeft() {
    enableArrows(false, !helpFuncScroller->isViewportWidthLarge());
}

void HelpStrip::enableArrows(bool toLeft, bool toRight) {
    left->setEnabled(toLeft);
    right->setEnabled(toRight);
}

} // namespace brisko
