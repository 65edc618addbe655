#pragma once

#include "framework/ui/core/Placement.h"

namespace brisko {

class Component;
class DownloadImage;

/// Adds a big picture at `frame`, which may have to be downloaded, with the brass frame of a pop-up's picture around
/// it, and returns the picture.
DownloadImage* addFramedPicture(Component& parent, const char* name, const Box& frame);

} // namespace brisko
