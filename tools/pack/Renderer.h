#pragma once

#include <QImage>

namespace brisko::pack {

/// Draws an SVG document. Beyond what Qt SVG knows, it may hold `<fx>` groups, whose attributes
/// name raster effects and whose `<mask>` child clips them; `lua/draw.lua` writes those.
QImage renderMarkup(const QByteArray& markup);

} // namespace brisko::pack
