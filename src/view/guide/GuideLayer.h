#pragma once

#include "view/guide/GuideMask.h"

namespace brisko {

/// The topmost layer of the game world. It is shown and hidden by its one child.
class GuideLayer : public Group {
public:
    GuideMask* tourGuideMask = nullptr;

protected:
    void createChildren() override {
        tourGuideMask = add<GuideMask>({.name = "_tourGuideMask"});
        tourGuideMask->setVisible(false);
    }
};

} // namespace brisko
