#include "components/popUps/PopUpFrame.h"

#include "components/Theme.h"

namespace brisko {

void PopUpFrame::createChildren() {
    const double wide = size_.width();
    const double high = size_.height();
    const double middle = (Theme::noticeArea.bottom() + Theme::bottomBarArea.y) / 2;

    setActualSize(Theme::screen.width, Theme::screen.height);
    mask = add(Theme::mask(), {.name = "mask"});
    const auto box = add<Group>({.name = "window", .frame = {(width() - wide) / 2, middle - high / 2, wide, high}});
    const Box inside{0, 0, wide, high};
    box->add(Theme::panel(Theme::Panel::Dialog), {.frame = inside});
    auto* rule = box->add(Theme::dialogRule(inside), {.name = "titleRule", .visible = !caption_.isEmpty()});
    title = box->add(Theme::dialogTitle(caption_, inside), {.name = "title"});
    // A title that is written later, such as the name of the item shown, has its rule as well.
    title->addEventListener(Event::CHANGE, rule, [rule, shown = title] { rule->setVisible(!shown->text().isEmpty()); });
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
