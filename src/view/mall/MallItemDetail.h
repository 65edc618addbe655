#pragma once

#include "framework/mvc/ResponderMediator.h"
#include "model/records/RecordsFwd.h"
#include "view/mall/ShopDetail.h"

namespace brisko {

class CurrencyIcon;
class Label;

/// An item of the mall, large. A row gives it the prices, and the server's answer opens it. It buys without asking.
class MallItemDetail : public ShopDetail, public IResponder {
public:
    void setData(const Shared<MallItemInfo>& item);

    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

private:
    void createChildren() override;
    void strikeOldPrice();
    void open(int mallItemID, const QString& name, const QString& text, const QString& icon);
    void onAccept() override;

    Label* itemName = nullptr;
    BitmapImage* bg = nullptr;
    Group* itemPrice = nullptr;
    Label* test = nullptr;
    CurrencyIcon* sellCurrencyId = nullptr;
    Label* itemPrevPrice = nullptr;
    Label* itemCurrPrice = nullptr;
    Shape* strike = nullptr;
    Shared<MallItemInfo> item_;
    ResponderMediator mediator_;
};

} // namespace brisko
