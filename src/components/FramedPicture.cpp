#include "components/FramedPicture.h"

#include "components/DownloadImage.h"
#include "components/Theme.h"

namespace brisko {
namespace {

/// How far the frame reaches beyond the picture on each side.
constexpr double RIM = 4;

} // namespace

DownloadImage* addFramedPicture(Component& parent, const char* name, const Box& frame) {
    auto* picture = parent.add<DownloadImage>({.name = name, .frame = frame});
    parent.add(Theme::panel(Theme::Panel::Frame), {.frame = frame.inset(-RIM), .touchable = false});
    return picture;
}

} // namespace brisko
