#pragma once

#include "framework/ui/containers/Group.h"
#include "model/cards/CardData.h"
#include "platform/time/Scheduler.h"

namespace brisko {

class CardPicNew;
class TreasureDetail;

/// An item won, in the form in which a reveal takes it.
Shared<BagItemInfo> createItemReward(const ItemRewardInfoData& reward);

/// Reveals one reward in place of the whole game: a chest opens, a card spins up out of it, and the reward stays under
/// a stamp until the player taps.
class GiveCardAni : public Group {
public:
    /// The one overlay of quests and the tower, made at its first use.
    static GiveCardAni& shared();

    /// Starts the overlay with that reward.
    void reveal(const Shared<CardData>& card);
    void reveal(const Shared<BagItemInfo>& item);

    void showOverlay();
    void setCardInfo(const Shared<CardData>& card);
    void setTreasueInfo(const Shared<BagItemInfo>& item);
    /// Brings the game back, and then raises `REWARD_NEXT`, whose listener may start the next reveal.
    void close();
    void clear() { close(); }

private:
    enum class AniType { Card, Item };

    void createChildren() override;
    void creationCompleteHandler() override;
    Group* addPivoted(const char* name, const char* picture, QPointF centre);

    void rewind();
    void showBox2_1();
    void cardRise();
    void showCard();
    void stamp();

    AniType aniType_ = AniType::Card;
    DelayedCall showBoxTimeId_;
    DelayedCall stampTimer_;
    Group* box1 = nullptr;
    Group* box2 = nullptr;
    Group* cardrotation = nullptr;
    CardPicNew* cardinfo = nullptr;
    TreasureDetail* treasureinfo = nullptr;
    Group* getcard = nullptr;
    Component* touchclose = nullptr;
    Component* mask1 = nullptr;
};

} // namespace brisko
