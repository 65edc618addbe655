#pragma once

#include "framework/ui/containers/Group.h"
#include "model/cards/CardData.h"

namespace brisko {

class CardInfoNew;
class MouseEvent;

/// Covers the whole game world with a card that the server wants the player to look at.
class MaskCardInfo : public Group {
public:
    /// Does nothing without a card.
    void show(const Shared<CardData>& card, int newFlag);

private:
    void createChildren() override;
    void close(MouseEvent& event);

    CardInfoNew* cardInfo = nullptr;
};

} // namespace brisko
