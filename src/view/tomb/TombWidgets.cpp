/*
 * Makes the small widgets that the tomb pages share: a text area that cannot be edited or
 * selected, and a tile for one figure.
 */
#include "view/tomb/TombWidgets.h"

#include "framework/ui/controls/TextArea.h"
#include "platform/text/TextField.h"

namespace brisko {

Ref<TextArea> inkArea() {
    const auto area = make<TextArea>();
    Theme::apply(Theme::ink, *area);
    area->setEditable(false);
    area->setSelectable(false);
    area->tf()->setCenteredVertically(false);
    return area;
}

Label* addTile(Component& parent, const char* name, const Box& frame, Theme::Icon icon, const QString& caption) {
    // Only the position is taken from the frame here. Its width sizes the well below, and its
    // height is ignored.
    auto* tile = parent.add<Group>({.frame = {frame.x, frame.y}});
    // The text starts at 60 and stops 8 short of the right edge, so a tile 228 wide leaves 160.
    const double textWidth = frame.width - 68;
    tile->add(Theme::panel(Theme::Panel::Inset), {.frame = {0, 0, frame.width, 80}});
    tile->add(Theme::icon(icon), {.frame = {14, 20}});
    tile->add(Theme::label(caption, Theme::hint), {.frame = {60, 9, textWidth}});
    return tile->add(Theme::label({}, Theme::figure.sized(24)), {.name = name, .frame = {60, 38, textWidth}});
}

} // namespace brisko
