#pragma once

#include "framework/ui/containers/Group.h"
#include "model/cards/CardData.h"

namespace brisko {

class BitmapImage;

/// A card's picture in its quality's frame, in miniature.
class ClimbRewardCard : public Group {
public:
    void show(const CardData& card);

private:
    void createChildren() override;

    BitmapImage* largeIcon = nullptr;
    BitmapImage* bg = nullptr;
};

/// A place on a stage's row for a card that the stage can give.
class ClimbShowRewardCard : public Group {
public:
    /// Without a card the place is empty.
    void show(const Shared<CardData>& card);

private:
    void createChildren() override;

    BitmapImage* bg = nullptr;
    ClimbRewardCard* cardPic = nullptr;
};

} // namespace brisko
