/*
 * Makes battle pictures from library keys and places them for the battle's views. The add helpers
 * put their children into the given parent and return the one that the caller may still fill or
 * change.
 */
#include "view/battle/BattleArt.h"

#include "components/DownloadImage.h"
#include "components/effects/Pivot.h"

namespace brisko::BattleArt {
namespace {

constexpr QSizeF BIG_PHOTO{378, 486};
constexpr QSizeF BIG_FRAME{430, 538};
constexpr double ICON_PER_FONT_SIZE = 1.4;

} // namespace

QString key(const char* label) {
    return QStringLiteral("Art('battleAssets/%1')").arg(label);
}

Ref<BitmapImage> picture(const char* label) {
    return Theme::picture(key(label));
}

BitmapImage* addCentered(Component& parent, const char* label, QSizeF size) {
    return parent.add(picture(label), {.frame = aboutOrigin(size)});
}

DownloadImage* addBigPhoto(Component& parent, const char* name) {
    auto* photo = parent.add<DownloadImage>({.name = name, .frame = aboutOrigin(BIG_PHOTO)});
    // Added second so that it lies over the photo. It is 52 larger each way, which leaves a border
    // of 26 on every side.
    addCentered(parent, "photoFrame.png", BIG_FRAME);
    return photo;
}

Label* addFigure(Component& parent, Theme::Icon icon, const Placement& placement, const Theme::TextStyle& style) {
    // With a style of size 20 the icon is 28 square, and the label starts 28 further right and is
    // 28 narrower.
    const double side = std::round(style.size * ICON_PER_FONT_SIZE);
    const Box& frame = placement.frame;
    parent.add(Theme::icon(icon), {.frame = {frame.x, frame.y + 3, side, side}});
    return parent.add(Theme::label({}, style),
                      {.name = placement.name, .frame = {frame.x + side, frame.y, frame.width - side}});
}

} // namespace brisko::BattleArt
