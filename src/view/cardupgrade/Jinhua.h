/*
 * Holds the state of one evolution: the chosen cards, the widgets that show them and the handlers
 * that change both. Methods for taps send queries, and methods for answers store a card and update
 * its widgets. The widget pointers are null until createChildren has run, so clear() and the
 * handlers must not be called before that.
 */
#pragma once

#include "framework/net/Long.h"
#include "view/cardupgrade/UpgradePage.h"

namespace brisko {

class BitmapImage;
class Button;
class CardMainList;
class CardPicNew;
class cardupgradebag;
class FeeBar;
class JinhuaAnimation;
class Label;

/// The evolution page: a main card, a material card that is used up, and an optional auxiliary card.
class Jinhua : public UpgradePage {
public:
    void clear();
    void showjinhua() { clear(); }

    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

private:
    void createChildren() override;

    void chooseMainCard();
    void chooseMaterial();
    void askForHelpCard();
    // A filled slot opens the info panel, whose change button leads to the same picker that the
    // empty slot opens.
    void openMainInfo() { openInfo(maincardtarget_, {this, &Jinhua::chooseMainCard}); }
    void openMaterialInfo() { openInfo(secondcardtarget_, {this, &Jinhua::chooseMaterial}); }
    /// Both tell the player what is missing.
    bool requireMainCard() const;
    bool requireBothCards() const;
    // The silent form of the check, for puthelpcard: an offer that comes too late is no mistake of
    // the player's.
    bool hasBothCards() const { return maincardtarget_ && secondcardtarget_; }
    void requestGrowth(Long helpCardId, int commit) const;
    void evolve();

    void takeMainCard(const Shared<CardData>& card);
    void takeMaterial(const Shared<CardData>& card);
    void takeHelpCard(Long cardId, const QString& iconId);
    void showPreview(int result, int figure, int fee, const QString& helpText, bool commit);
    void playEvolution(const Shared<CardData>& evolved, int newFlag, const Shared<HeroCardAttrData>& before,
                       const Shared<HeroCardAttrData>& after);
    void drawMainCard();
    void describeMainCard(const QString& text);
    void closeResult();

    // Null stands for an empty slot in both cards.
    Shared<CardData> maincardtarget_;
    Shared<CardData> secondcardtarget_;
    // The id alone is kept, because the growth request needs no more of this card. None while no
    // card is put in.
    Long helpcardtargetID_;

    Component* maincarddescPlate = nullptr;
    Label* maincarddesc = nullptr;
    Label* helpcarddesc = nullptr;
    FeeBar* cost = nullptr;
    Button* jinhuaOK = nullptr;
    JinhuaAnimation* animation = nullptr;
    CardPicNew* maincardpic = nullptr;
    CardPicNew* secondcardpic = nullptr;
    BitmapImage* helpcardpic = nullptr;
    CardMainList* jinhuabag = nullptr;
    cardupgradebag* secondcardbag = nullptr;
};

} // namespace brisko
