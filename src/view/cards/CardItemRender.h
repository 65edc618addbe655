#pragma once

#include "components/cards/CardRow.h"

namespace brisko {

class TimerLabel;

/// A row of the card bag: it can send its card to be enhanced, and revive a fallen hero.
class CardItemRender : public CardRow {
public:
    /// The row's record is no longer that of a fallen hero.
    void showRevived();
    void dispose() override;

private:
    void createChildren() override;
    void draw(const CardEntitySimpleClientInfo& card) override;
    void onHead() override;

    void offerRevival(bool offered);
    void enhance();
    void askForRevivalCost();

    Component* enchacne = nullptr;
    Group* fuhuoitem = nullptr;
    TimerLabel* reflushLabel = nullptr;
};

} // namespace brisko
