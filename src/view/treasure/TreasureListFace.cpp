/*
 * Turns a list of names into a scrolling row of buttons and reports which one is tapped. A server
 * notice reaches showNames, which replaces the source of names_, and the list bound to it draws
 * its rows through drawName. A tap goes through onListTapped, which sends the position to
 * listeners and keeps it in selectIndexCache_, where drawName reads it back. The arrows move the
 * scroller, and the scroller's arrival events in turn enable or disable the arrows.
 */
#include "view/treasure/TreasureListFace.h"

#include "components/Theme.h"
#include "components/lists/ButtonItemRender.h"
#include "framework/ui/core/Style.h"
#include "framework/utils/Markup.h"
#include "model/ApplicationCMD.h"
#include "view/treasure/TreasureEvents.h"

namespace brisko {
namespace {

constexpr QSizeF NAME_SIZE{148, 75};
// A name's width of 148 and the 2 passed to the strip make 150, so one press moves the row by one
// name.
constexpr double ARROW_STEP = 150;

} // namespace

void TreasureListFace::createChildren() {
    setActualSize(640, 110);
    add(Theme::picture("Art('gameAssets/panel/main/petStrip.png')"));
    left = addArrow(Theme::arrowButton(Theme::Arrow::Left), "left", 6, -ARROW_STEP);
    right = addArrow(Theme::arrowButton(Theme::Arrow::Right), "right", 570, ARROW_STEP);
    treasureScroller = add<QuibScroller>({.name = "treasureScroller", .frame = {78, 19, 484, NAME_SIZE.height()}});
    treasureScroller->setBarVisible(false);
    treasureList = treasureScroller->add(Theme::strip(2), {.name = "names"})
                       ->rows<ButtonItemRender>()
                       ->onRender(this, &TreasureListFace::drawName);
    treasureList->setDataProvider(names_);

    treasureScroller->addEventListener(QuibScroller::ARRIVEDLEFT, this, [this] { left->setEnabled(false); });
    treasureScroller->addEventListener(QuibScroller::ARRIVEDRIGHT, this, [this] { right->setEnabled(false); });
    treasureScroller->addEventListener(QuibScroller::ARRIVEDMIDDLE, this, [this] {
        left->setEnabled(true);
        right->setEnabled(true);
    });
    treasureList->addEventListener(MouseEvent::CLICK, this, &TreasureListFace::onListTapped);
    // Comes last, since a notice leads to drawName, which needs the list built above.
    mediator_.initialized(this);
}

Button* TreasureListFace::addArrow(const Ref<Button>& arrow, const char* name, double x, double step) {
    arrow->addEventListener(MouseEvent::CLICK, this, [this, step] {
        treasureScroller->setHorizontalScrollPosition(treasureScroller->horizontalScrollPosition() + step);
    });
    return add(arrow, {.name = name, .frame = {x, 23}});
}

// Sets the arrows by hand to match position 0, the left end. It raises no ClickTreasureListEvent,
// so a caller that also wants the first treasure loaded must ask for it itself.
void TreasureListFace::clearselectindexcache() {
    selectIndexCache_ = 0;
    treasureList->setSelectedIndex(0);
    treasureScroller->setHorizontalScrollPosition(0);
    left->setEnabled(false);
    right->setEnabled(true);
}

BusInterests TreasureListFace::listResponderinterests() const {
    return {ApplicationCMD::GC_TREASURE_NAME_LIST};
}

void TreasureListFace::handleResponder(const Notice& notice) {
    notice.on(ApplicationCMD::GC_TREASURE_NAME_LIST, this, &TreasureListFace::showNames);
}

void TreasureListFace::showNames(const std::vector<QString>& names) {
    names_->setSource(names);
}

void TreasureListFace::drawName(ButtonItemRender& button) {
    const auto name = button.data().as<QString>();
    button.setStylekind(Style::SHOW_STYLEKIND_BASETEXT);
    button.setLabelSize(24);
    // The tooltip gets escaped text because it reads markup; the label takes the name as it is.
    button.setToolTip(escapeMarkup(name));
    button.setLabel(name);
    button.setActualSize(NAME_SIZE.width(), NAME_SIZE.height());
    button.setSkinClass("Art('gameAssets/panel/treasure/小按钮.png')");
    button.setSelectedSkinClass("Art('commonAssets/小按钮点击.png')");
    // Repeated with each row drawn, so that the mark returns to the cached position when new names
    // rebuild the row.
    treasureList->setSelectedIndex(selectIndexCache_);
}

void TreasureListFace::onListTapped(MouseEvent& event) {
    const int position = treasureList->getChildIndex(event.target());
    // A target that is not a row of the list has no position; it raises no event and leaves the
    // cached one alone.
    if (position < 0)
        return;
    dispatchEvent(ClickTreasureListEvent(position));
    selectIndexCache_ = position;
}

} // namespace brisko
