#pragma once

#include "components/BaseView.h"
#include "model/cards/CardData.h"

namespace brisko {

class CardAssistItemRender;

/// Offers one assist card that re-rolls a skill, and one that raises its level.
class CardAssistList : public BaseView {
public:
    /// Of several cards of a kind, the last is offered.
    void show(const List<CardData>& cards);
    void clear() { setVisible(false); }

private:
    void createChildren() override;

    CardAssistItemRender* red = nullptr;
    CardAssistItemRender* blue = nullptr;
    Component* empty = nullptr;
};

} // namespace brisko
