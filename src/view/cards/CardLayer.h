/*
 * Declares the bag screen, which is at once a view and a listener for the server's card answers.
 */
#pragma once

#include "components/BaseView.h"
#include "framework/mvc/ResponderMediator.h"
#include "model/cards/CardData.h"

namespace brisko {

class CardInfoNew;
class CardList;
class Label;
class SortPanel;

/// The card bag: every card that the player owns, page by page.
class CardLayer : public BaseView, public IResponder {
public:
    void onShow() override;

    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

    // Public because a CardItemRender finds the layer among its ancestors and opens this panel
    // itself. Null until createChildren has run.
    CardInfoNew* cardinfopanel = nullptr;

private:
    void createChildren() override;

    void askForMore();
    void openSortPanel();
    void showPage(const List<CardEntitySimpleClientInfo>& page, int total, int start, int max);
    void showCount();
    void showCard(const Shared<CardData>& card, int newFlag);
    void showRevived(Long cardId);

    ResponderMediator mediator_;
    // The card limit shown beside the total, replaced by the one that comes with a page.
    int max_ = 999;
    Label* count = nullptr;
    CardList* scoller = nullptr;
    SortPanel* sortpanel = nullptr;
};

} // namespace brisko
