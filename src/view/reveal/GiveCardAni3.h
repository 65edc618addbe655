#pragma once

#include "view/reveal/CardReveal.h"

namespace brisko {

/// The reveal of a raid's rewards, in `AppLoader::con4`: a treasure box opens before every card. The raid
/// panel goes on in `onClosed`.
class GiveCardAni3 : public CardReveal {
public:
    void clear() override;

private:
    void createChildren() override;
    void open() override;
    void showBox2_1();
    void announce() override;
    void getCard();
    void showNext() override;

    Group* box1 = nullptr;
    Group* box2 = nullptr;
};

} // namespace brisko
