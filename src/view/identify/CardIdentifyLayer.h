/*
 * Declares the catalogue screen, which is a view and also a responder: requests go out from its
 * tabs and button, and the replies come back as notices that fill the list or the card panel.
 */
#pragma once

#include "components/BaseView.h"
#include "framework/core/ArrayList.h"
#include "framework/mvc/ResponderMediator.h"
#include "model/cards/CardData.h"

namespace brisko {

class AdvanceScroller;
class Button;
class CardInfoNew;
class DataGroup;

/// The catalogue of all the game's cards, in two tabs.
class CardIdentifyLayer : public BaseView, public IResponder {
public:
    void onShow() override;

    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

private:
    void createChildren() override;

    void askForTab(int position);
    void askForMore();
    void showPage(int type, const List<CardIdentifyClientInfo>& page, int total);
    void showCard(const Shared<CardData>& card);
    int currentIndex() const { return entries_ ? entries_->length() : 0; }
    bool holds(const CardIdentifyClientInfo& entry) const;
    void arrange();

    ResponderMediator mediator_;
    // The type of the page last shown, which changes when a reply arrives and not when a tab is
    // tapped.
    int currentType_ = 0;
    int total_ = 0;
    // Null from onShow until the first page arrives, which is how showPage knows to start a new
    // list.
    Ref<ArrayList<Shared<CardIdentifyClientInfo>>> entries_;
    DataGroup* tabList = nullptr;
    AdvanceScroller* cardscroller = nullptr;
    Group* content = nullptr;
    DataGroup* cardlist = nullptr;
    Button* more = nullptr;
    CardInfoNew* cardinfopanel = nullptr;
};

} // namespace brisko
