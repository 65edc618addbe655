/*
 * Gives each tower page the size of the content area and builds its title bar. The bar's
 * transparent strip shares the back button's handler, so a tap beside the button goes back too.
 */
#include "view/climb/ClimbGroup.h"

#include "components/Theme.h"

namespace brisko {

void ClimbGroup::init() {
    Group::init();
    setActualSize(Theme::contentArea.width, Theme::contentArea.height);
}

Label* ClimbGroup::addTitleStrip(double stripHeight, const Button::ClickHandler& goBack) {
    TitleBar* bar = add(Theme::titleBar({}, goBack));
    bar->add(Theme::mask(), {.name = "maskBg", .frame = {0, 0, Theme::screen.width, stripHeight}, .alpha = 0})
        ->addEventListener(MouseEvent::CLICK, goBack);
    bar->addChild(bar->back); // Above the strip, to show its press.
    return bar->title;
}

} // namespace brisko
