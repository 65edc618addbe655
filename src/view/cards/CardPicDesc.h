#pragma once

#include "framework/ui/containers/Group.h"
#include "model/cards/CardData.h"

namespace brisko {

class CardPicNew;
class DescriptionLines;

/// A card's face over its description, placed for a whole screen. It leaves room for one row of buttons.
class CardPicDesc : public Group {
public:
    static constexpr double BUTTONS_TOP = 784;

    void show(const Shared<CardData>& card, int newFlag = 0);
    /// The last card stays drawn until the next one comes.
    void clear() {}
    void hide() { setVisible(false); }

    CardPicNew* picinfo = nullptr;

private:
    void createChildren() override;

    DescriptionLines* description = nullptr;
};

} // namespace brisko
