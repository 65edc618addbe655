#pragma once

#include "framework/ui/containers/Group.h"

namespace brisko {

class BitmapImage;
class Label;

/// How far a tower or a stage has been climbed.
class ClimbProgress : public Group {
public:
    /// The track is 6 wider than the full bar.
    explicit ClimbProgress(double fullWidth) : fullWidth_(fullWidth) {}

    void setPercent(int percent);

private:
    void createChildren() override;

    double fullWidth_;
    BitmapImage* progressBar = nullptr;
    Label* proLabel = nullptr;
};

} // namespace brisko
