#pragma once

#include "platform/display/Sprite.h"

namespace brisko {

/// An arrow that keeps nodding down at its own origin.
class GuideArrow : public Sprite {
protected:
    void onCreated() override;

private:
    void rise();
    void dip();

    DisplayObject* picture = nullptr;
};

} // namespace brisko
