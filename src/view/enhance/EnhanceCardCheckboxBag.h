#pragma once

#include "components/BaseView.h"
#include "components/cards/CardList.h"
#include "framework/mvc/ResponderMediator.h"
#include "model/ids/ListKind.h"

#include <optional>

namespace brisko {

class CardItemCheckboxRender;
class CheckBox;
class FeeBar;
class SortPanel;

/// The list in which the cards to feed are ticked, as many as the player's gold pays for. It is a child of the enhance
/// screen.
class EnhanceCardCheckboxBag : public BaseView, public IResponder {
public:
    /// Asks for the cards that can be fed to the target, and shows itself when they arrive.
    void show(Long target, int kind);
    void clear();
    /// Adds the card to `sacrifice` or takes it out. The caller flips the row's box; a refusal flips it back.
    void setsacrifice(Long cardId);
    /// Nothing happens when there is no such row.
    void toggleRow(int index);

    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

    /// In the order of ticking. No list before the first tick, and after the select-all box was cleared.
    std::optional<List<Long>> sacrifice;

private:
    void createChildren() override;

    std::vector<CardItemCheckboxRender*> rows() const;
    void requestPage(int start);
    void showPage(const CardList::Page& page, int total, int start, int unused, int fee);
    /// Tells the player when it does not.
    bool goldCovers(int cardCount) const;
    void forgetTicks();
    void showTickCount();

    void onSelectAll();
    void tickAll();
    void untickAll();
    void onMore() { requestPage(cardscroller->nextStart()); }
    void onSort();
    void onOk();
    void onBack() { setVisible(false); }

    ResponderMediator mediator_;
    Long sacrificetarget_;
    int selecttype_ = ListKind::NONE;
    int selectnum_ = 0;
    /// For each card.
    int sarcrificeFee_ = 0;

    CardList* cardscroller = nullptr;
    FeeBar* wholecost = nullptr;
    CheckBox* selectallcheck = nullptr;
    Button* okCheckbox = nullptr;
    Button* backCheckbox = nullptr;
    SortPanel* sacrificesort = nullptr;
};

} // namespace brisko
