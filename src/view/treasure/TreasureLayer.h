#pragma once

#include "components/BaseView.h"
#include "framework/core/ArrayList.h"
#include "framework/mvc/IResponder.h"
#include "framework/mvc/ResponderMediator.h"
#include "model/cards/CardData.h"

namespace brisko {

class BitmapImage;
class Button;
class CardInfoNew;
class ClickTreasureListEvent;
class CountedMask;
class Label;
class TimerLabel;
class TreasureClickEvent;
class TreasureItemRender;
class TreasureListFace;
class TreaureInfoPanel;

/// The treasures: the pieces of one of them in a ring, and the buttons that join them into a card.
class TreasureLayer : public BaseView, public IResponder {
public:
    /// "02:05", or "01:02:03" from an hour on; empty for no time at all.
    static QString formatTimeLeft(int ms);

    void onShow() override;
    void clear();
    /// Closes the panels, and asks for the selected treasure again.
    void refresh();
    /// Asks for the selected treasure again and leaves the panels as they are, so that their counts can follow.
    void recount();
    void showMask(bool show);

    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

private:
    void createChildren() override;
    void addCountdown();
    void addButtons();

    void selectTreasure(int index);
    void showTreasure(const Shared<TreasureTemplateClientInfo>& treasure);
    void placePiece(TreasureItemRender& cell);
    void showCard(const Shared<CardData>& card, int newFlag);
    void onNameTapped(ClickTreasureListEvent& event);
    void onPieceTapped(TreasureClickEvent& event);
    void onCountdownEnd();

    /// The server knows a treasure by its place in the strip.
    int currentTreasureIndex_ = 0;
    bool inCompound_ = false;
    const Ref<ArrayList<Shared<PieceClientInfoData>>> pieceItemList_ = make<ArrayList<Shared<PieceClientInfoData>>>();

    TreasureListFace* treasureList = nullptr;
    BitmapImage* chest = nullptr;
    Label* treasureName = nullptr;
    Group* timerGroup = nullptr;
    TimerLabel* compoundTimerLabel = nullptr;
    Button* btnCompound = nullptr;
    Button* btnCompleteCompound = nullptr;
    CountedMask* maskImage = nullptr;
    CardInfoNew* picdesc = nullptr;
    TreaureInfoPanel* treasureInfo = nullptr;
    Label* hint = nullptr;
    ResponderMediator mediator_;
};

} // namespace brisko
