#pragma once

#include "framework/ui/containers/Group.h"

namespace brisko {

class PriceTag;

/// A fee in gold beside the gold that the player has. The fee is red while it is more than that.
class FeeBar : public Group {
public:
    explicit FeeBar(const char* feeName = "cost") : feeName_(feeName) {}

    void setFee(qint64 fee);
    static int playerGold();

private:
    void createChildren() override;
    void followPlayer();
    void draw();

    const char* feeName_;
    qint64 fee_ = 0;
    PriceTag* feeTag = nullptr;
    PriceTag* goldTag = nullptr;
};

} // namespace brisko
