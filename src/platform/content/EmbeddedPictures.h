#pragma once

#include "platform/core/Object.h"

class QString;

namespace brisko {

class BitmapData;

/// The bundle's `embedded/<name>.png`, which is there from the first frame. It is decoded once and shared: draw into
/// a copy. Null, with a warning on the debug console, when the bundle lacks it.
Ref<BitmapData> embeddedPicture(const QString& name);

} // namespace brisko
