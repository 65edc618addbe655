#pragma once

#include "components/effects/SimpleClip.h"
#include "view/cardupgrade/UpgradePage.h"

namespace brisko {

class BitmapImage;
class CardAssistList;
class CardMainList;
class CardPicNew;
class FeeBar;
class Label;

/// The re-roll page: an assist card gives a hero a new skill, or raises the level of the one it has.
class CardXiLian : public UpgradePage {
public:
    /// Set at start-up; null if the clip could not be loaded, and the page then does without.
    static inline Ref<SimpleClip> simpleClip;

    void clear();

    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

private:
    void createChildren() override;
    void addClip();

    void clearAssist();
    void chooseMainCard();
    void openMainInfo() { openInfo(cardData_, {this, &CardXiLian::chooseMainCard}); }
    void askForAssists();
    void requestReroll(int commit) const;

    void takeMainCard(const Shared<CardData>& card);
    void takeAssist(const Shared<CardData>& card);
    void onAnswer(int result, int unused, int fee, int commit);

    Shared<CardData> cardData_;
    Shared<CardData> assistCardData_;

    CardPicNew* mainCardPic = nullptr;
    Label* mainCardText = nullptr;
    BitmapImage* assist = nullptr;
    Label* assistText = nullptr;
    FeeBar* cost = nullptr;
    CardAssistList* assistList = nullptr;
    CardMainList* cardMainList = nullptr;
};

} // namespace brisko
