#pragma once

#include "components/cards/CardPicker.h"
#include "framework/mvc/ResponderMediator.h"
#include "net/CardMessages.h"

namespace brisko {

/// The list from which a page's main card is chosen. The page lends it the request for its cards; the card that is
/// confirmed reaches the page in the server's answer.
class CardMainList : public CardPicker, public IResponder {
public:
    using Query = Request<void(S32, Long, List<S16>, S16)>;
    static constexpr int ALL_KINDS = -1;

    CardMainList();

    /// A request that is sent at once and its twin for the batch, both of which must outlive the list.
    void RenderFun(const Query& query, const Query& queryCache);
    /// Asks for the first page. Every list shows itself when a page arrives, whichever asked.
    void show(int kind = ALL_KINDS);

    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

private:
    void createChildren() override;
    void onMore() override;
    void onSort() override;
    void onConfirm(Long cardId) override;

    void request(const Query* query, int start, int mode) const;
    void sortfunc();
    void onPage(const CardList::Page& page, int total, int start);
    void onChoice(Long cardId) { target = cardId; }

    ResponderMediator mediator_;
    const Query* queryFun_ = nullptr;
    const Query* queryFunCache_ = nullptr;
};

} // namespace brisko
