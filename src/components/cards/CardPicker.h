#pragma once

#include "components/BaseView.h"
#include "components/cards/CardList.h"

namespace brisko {

class SortPanel;

/// A full-screen list from which the player chooses one card, with buttons to go back, to sort and to confirm. A picker
/// adds its kind of `CardRadioRow`, its requests, and the bus key that brings its pages.
class CardPicker : public BaseView {
public:
    CardPicker(const QString& title, const char* sortPanelName) : title_(title), sortPanelName_(sortPanelName) {}

    /// Forgets the rows, the choice and the kind, and hides the sort panel.
    virtual void clear();
    /// Chooses as a tap on that row's radio button does. Nothing happens when there is no such row.
    void chooseRow(int index);

    /// The `ListKind` listed.
    int BagType = 0;
    /// The chosen card, or none.
    Long target;

    /// The scroller; its `list` is named `cardlistRadioItem`.
    CardList* cardscroller = nullptr;
    SortPanel* sortPanel = nullptr;

protected:
    void createChildren() override;

    /// A first page also forgets the choice.
    void showPage(const CardList::Page& page, int total, int start);

    /// Ask for the page at `cardscroller->nextStart()`.
    virtual void onMore() = 0;
    /// Open `sortPanel`.
    virtual void onSort() = 0;
    /// OK with a chosen card. The picker hides afterwards.
    virtual void onConfirm(Long cardId) = 0;

private:
    void onOk();
    void onBack() { setVisible(false); }

    QString title_;
    const char* sortPanelName_;
};

} // namespace brisko
