#pragma once

#include "framework/ui/containers/Group.h"

namespace brisko {

/// A card's growth: a row of up to ten bases, and a star on those that it has reached.
class StarLine : public Group {
public:
    static constexpr int SLOTS = 10;

    void updateLevel(int level = 0, int maximum = 0);

private:
    void createChildren() override;

    Group* bases = nullptr;
    Group* stars = nullptr;
};

} // namespace brisko
