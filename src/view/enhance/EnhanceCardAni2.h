#pragma once

#include "framework/ui/containers/Group.h"
#include "model/cards/CardData.h"
#include "platform/time/Scheduler.h"

#include <array>

namespace brisko {

class BitmapImage;
class CardPicNew;

/// Plays a feeding in place of the game: the card's experience runs up, an emblem rises if its level did, and a banner
/// stays until the player taps.
class EnhanceCardAni2 : public Group {
public:
    void setCardInfo(const Shared<CardData>& card);
    void setNewCardInfo(const Shared<CardData>& card) { newCardInfo_ = card; }
    /// 1 is a limit break.
    void setLevelType(int type);
    void setLevelUp(bool levelUp) { levelUp_ = levelUp; }
    void showOverlay();
    /// Both cards must have been set.
    void play();

    void appFadeOut();
    /// Also cancels what was still to come.
    void clear();
    void close() { clear(); }
    void removeOverlay() {}

private:
    void createChildren() override;
    void creationCompleteHandler() override;

    void cancelSteps();
    void drawInSparks();
    void playPlain();
    void playLevelUp();
    void raiseEmblem();
    void showBanner();
    void spreadGlory();
    void setClosable(bool closable);
    void onTap();

    Shared<CardData> oldCardInfo_;
    Shared<CardData> newCardInfo_;
    bool levelUp_ = true;
    DelayedCall timerID_;

    /// The rays, the ring and the stars behind the finished card.
    std::array<Group*, 3> cardrotations{};
    CardPicNew* cardinfo = nullptr;
    Group* sparks = nullptr;
    Group* levelup = nullptr;
    Group* enhanceOver = nullptr;
    BitmapImage* typeImage = nullptr;
    Component* touchclose = nullptr;
    Component* mask1 = nullptr;
};

} // namespace brisko
