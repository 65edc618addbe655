#pragma once

#include "components/BaseView.h"
#include "framework/mvc/ResponderMediator.h"
#include "model/records/RecordsFwd.h"
#include "view/cards/CardHosts.h"

namespace brisko {

class ArrayCardBag;
class ArrayPetListFace;
class ArrayPlayerInfoFace;
class CardInfoNew;
class CardPic;
class ClickPetListEvent;
class DataGroup;
class TimerLabel;
struct CardData;

/// The player's lineup, one slot at a time. Every change is a request: the screen draws only what the server sends.
class ArrayLayer : public BaseView, public IResponder, public ILineupScreen {
public:
    /// Makes the screen if need be.
    static ArrayLayer& instance();
    /// A slot's record does not say whose it is, so only those that come while this holds are the player's own.
    static bool isCurrent();

    void onShow() override;
    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

    void addslot();
    void onClickPetList(const ClickPetListEvent& event);
    void changeHero(int slot) override;
    void openPicker(int bagType, int slot);
    /// Shows the info panel in one of its lineup states, and asks for the card.
    void openCard(Long cardId, int state);

    /// The slot that is shown, or is to be.
    int curIndex = 0;
    /// Null from the screen's showing until the record arrives.
    Shared<HeroSlotClientInfo> curHeroInfo;
    bool deadstatus = false;

    ArrayPlayerInfoFace* GroupInfo = nullptr;
    ArrayCardBag* arraybagpanel = nullptr;
    CardInfoNew* cardinfopanel = nullptr;

protected:
    void createChildren() override;

private:
    void askForSlot(int index);
    void refresh() { askForSlot(curIndex); }
    void showSlot(const Shared<HeroSlotClientInfo>& slot, int attack, int defence, int vitality,
                  const Shared<GrowthInfoData>& growth);
    void showDeath(const HeroSlotClientInfo& slot);
    void showCard(const Shared<CardData>& card, int newFlag);
    void explainSlotConditions(int levelNeeded, int friendsNeeded, int friends);
    void onHeroTap();
    void askForReviveCost();

    ArrayPetListFace* petlist = nullptr;
    Component* heroPICBG = nullptr;
    Group* cardGroup = nullptr;
    CardPic* cardpic = nullptr;
    Component* deadImage = nullptr;
    Group* fuhuoitem = nullptr;
    TimerLabel* reflushLabel = nullptr;
    DataGroup* equipment = nullptr;
    ResponderMediator mediator_;
};

} // namespace brisko
