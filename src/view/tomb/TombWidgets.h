#pragma once

#include "components/Theme.h"

namespace brisko {

class TextArea;

/// Read-only lines on parchment, which scroll when they do not fit.
Ref<TextArea> inkArea();

/// Adds a well, 80 high, that holds an icon, a caption and under that a figure. Gives the figure's label, which takes
/// the name.
Label* addTile(Component& parent, const char* name, const Box& frame, Theme::Icon icon, const QString& caption);

} // namespace brisko
