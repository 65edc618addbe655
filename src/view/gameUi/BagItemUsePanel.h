/*
 * Declares a pop-up view that is also a bus responder: notices come in through handleResponder,
 * and the item on offer is held in itemInfo. The controls are plain pointers that start null, so
 * no code may draw through them before createChildren has set them.
 */
#pragma once

#include "components/BaseView.h"
#include "framework/mvc/IResponder.h"
#include "framework/mvc/ResponderMediator.h"
#include "model/records/RecordsFwd.h"

namespace brisko {

class BitmapImage;
class Button;
class CountdownLine;
class CurrencyIcon;
class Label;
class RecoveryCountdowns;

/// Tells the player that stamina or attack points are short, or how long they are protected, and offers the item that
/// helps.
class BagItemUsePanel : public BaseView, public IResponder {
public:
    void onShow() override { setVisible(true); }
    // The game UI layer calls this on each press of a bottom bar button that has an entry, without
    // asking whether the panel is showing. It must therefore do no harm on a panel that is already
    // hidden.
    void onHide() override;

    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

protected:
    void createChildren() override;

private:
    enum class Case { Vim, Kill, Protection };

    void offer(Case shortage, const ItemNotEnoughAlertInfoData& item);
    void drawItem();
    void arrangeFor(Case shortage);
    void showProtection();
    void onTimeUpdate();
    void use();
    void buy();

    Shared<ItemNotEnoughAlertInfoData> itemInfo;
    BitmapImage* title = nullptr;
    RecoveryCountdowns* vim = nullptr;
    RecoveryCountdowns* kill = nullptr;
    CountdownLine* avoidWarGroup = nullptr;
    BitmapImage* itemIcon = nullptr;
    Label* itemName = nullptr;
    Label* itemUsage = nullptr;
    Label* description = nullptr;
    CurrencyIcon* sellCurrencyId = nullptr;
    Label* itemPrice = nullptr;
    Group* itemNumGroup = nullptr;
    Label* itemNum = nullptr;
    Button* itemUse = nullptr;
    Button* itemBuy = nullptr;
    Button* close = nullptr;
    ResponderMediator mediator_;
};

} // namespace brisko
