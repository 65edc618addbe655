#pragma once

#include "view/reveal/CardReveal.h"

namespace brisko {

class Label;

/// The reveal of a gacha draw, in `AppLoader::con3`: one flip, and then a card for each tap. It can be skipped.
class GiveCardAni2 : public CardReveal {
public:
    void clear() override;

private:
    void createChildren() override;
    void open() override;
    void announce() override;
    void showNext() override;
    void showProgress();

    Label* progress = nullptr;
};

} // namespace brisko
