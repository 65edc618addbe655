#pragma once

#include "framework/ui/containers/Group.h"

namespace brisko {

class BitmapImage;

/// A painted track, `barbg`, and a bar that lies `inset` inside it. It takes its size from its frame, and its bar is
/// exact to the pixel.
class Gauge : public Group {
public:
    /// The art folder, such as "raidAssets/life", holds `track.png` and `bar.png`.
    Gauge(const char* artFolder, const char* barName, double inset)
        : artFolder_(artFolder), barName_(barName), inset_(inset) {}

    /// The bar is at least one pixel wide, and never leaves its track. Without a maximum it is empty.
    void setFigures(int current, int maximum);

private:
    void createChildren() override;
    void updateDisplayList() override;

    const char* artFolder_;
    const char* barName_;
    double inset_;
    double share_ = 0;
    BitmapImage* barbg = nullptr;
    BitmapImage* bar = nullptr;
};

} // namespace brisko
