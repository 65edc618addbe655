#pragma once

#include "components/DownloadImage.h"
#include "framework/ui/core/Placement.h"

namespace brisko {

class Group;

/// Adds a picture that may have to be downloaded, and over its edge the theme's picture frame, through which taps go.
DownloadImage* addFramedPicture(Group& host, const char* name, const Box& frame);

} // namespace brisko
