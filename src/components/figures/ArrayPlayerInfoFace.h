#pragma once

#include "framework/ui/containers/Group.h"

#include <array>

namespace brisko {

class GraphicNumber2;

/// The attack, defence and vitality of the whole lineup, side by side on a plate.
class ArrayPlayerInfoFace : public Group {
public:
    static constexpr QSizeF SIZE{608, 72};

    void render(int attack, int defence, int vitality);

    int groupatk() const { return totals_[0].value; }
    int groupdef() const { return totals_[1].value; }
    int groupvit() const { return totals_[2].value; }

protected:
    void createChildren() override;

private:
    struct Total {
        void show(int amount);

        GraphicNumber2* digits = nullptr;
        int value = 0;
    };

    std::array<Total, 3> totals_;
};

} // namespace brisko
