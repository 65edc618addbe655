#pragma once

#include "framework/app/ApplicationBase.h"

namespace brisko {

/// The root of the game, inside the loader. It registers the scenes and shows the first.
class IOSMain : public ApplicationBase {
public:
    /// The design surface, whatever a scene draws beyond it; scenes slide by this much.
    double width() const override;

private:
    void onCreated() override;
    void start();
};

} // namespace brisko
