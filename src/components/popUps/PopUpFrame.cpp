#include "components/popUps/PopUpFrame.h"

#include "components/Theme.h"

namespace brisko {

void PopUpFrame::createChildren() {
    const double wide = size_.width();
    const double high = size_.height();
    const double middle = (Theme::noticeArea.bottom() + Theme::bottomBarArea.y) / 2;
    const bool titled = !caption_.isEmpty();

    setActualSize(Theme::screen.width, Theme::screen.height);
    mask = add(Theme::mask(), {.name = "mask"});
    const auto box = add<Group>({.name = "window", .frame = {(width() - wide) / 2, middle - high / 2, wide, high}});
    box->add(Theme::panel(Theme::Panel::Dialog), {.frame = {0, 0, wide, high}});
    box->add(Theme::divider(), {.frame = {PADDING, CONTENT_TOP - 12, wide - 2 * PADDING}, .visible = titled});
    title = box->add(Theme::label(caption_, Theme::title), {.name = "title", .frame = {70, 14, wide - 140}});
    closeButton =
        box->add<CloseButton>({.name = "close", .frame = {wide - 62, 12}, .visible = bool(onClose_)}, onClose_);
    window = box;
}

void PopUpFrame::addContent(DisplayObject* child) {
    if (window)
        window->addChildAt(child, window->getChildIndex(closeButton)); // The close button stays on top.
    else
        addChild(child);
}

} // namespace brisko
