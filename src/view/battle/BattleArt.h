#pragma once

#include "components/Theme.h"

namespace brisko {

class DownloadImage;

/// The pictures that the battle's views and pop-ups are built from.
namespace BattleArt {

/// The key of a picture of the battle's library.
QString key(const char* label);
Ref<BitmapImage> picture(const char* label);

/// Adds a picture to `parent` with its centre on the parent's origin, about which the parent can then be scaled.
BitmapImage* addCentered(Component& parent, const char* label, QSizeF size);
/// Adds a big card picture in its frame in the same way, and returns the picture.
DownloadImage* addBigPhoto(Component& parent, const char* name);
/// Adds an icon, and returns the label beside it.
Label* addFigure(Component& parent, Theme::Icon icon, const Placement& placement, const Theme::TextStyle& style);

} // namespace BattleArt

} // namespace brisko
