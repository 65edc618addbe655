#include "components/figures/FramedPicture.h"

#include "components/Theme.h"

namespace brisko {
namespace {

/// How far the frame reaches beyond the picture.
constexpr double RIM = 4;

} // namespace

DownloadImage* addFramedPicture(Group& host, const char* name, const Box& frame) {
    auto* picture = host.add<DownloadImage>({.name = name, .frame = frame});
    host.add(Theme::panel(Theme::Panel::Frame), {.frame = frame.inset(-RIM), .touchable = false});
    return picture;
}

} // namespace brisko
