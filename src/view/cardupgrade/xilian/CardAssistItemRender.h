#pragma once

#include "model/cards/CardData.h"
#include "view/cardupgrade/MaterialPlate.h"

namespace brisko {

class MouseEvent;

/// An entry of the assist list. A tap on it publishes its card as `ASSIST_DATA`.
class CardAssistItemRender : public MaterialPlate {
public:
    /// Whether the assist card gives a new skill; any other raises the skill's level.
    static bool rerolls(const CardData& assist) { return assist.cardKind == 0; }

    void update(const Shared<CardData>& card);

private:
    void createChildren() override;
    void onTap(MouseEvent& event);

    Shared<CardData> cardData_;
    Label* skill = nullptr;
};

} // namespace brisko
