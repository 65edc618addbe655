#pragma once

#include "components/BaseView.h"
#include "framework/mvc/ResponderMediator.h"
#include "model/player/PlayerModelLocator.h"
#include "services/store/Product.h"

#include <QHash>

namespace brisko {

class Button;
class DataGroup;
class InnerBrowserView;
class Label;

/// Sells diamonds for money: through the platform's store, or on the operator's payment page. It lists the server's
/// packages, and those of the server's products that the store knows.
class RechargePanel : public BaseView, public IResponder {
public:
    /// The payment page; empty until the server has named it.
    static inline QString otherchargeURL;

    /// Also asks whether the payment page is offered. Does nothing when the panel is visible.
    void onShow() override;
    void onHide() override { setVisible(false); }

    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

private:
    void createChildren() override;
    void showLists();
    void askStore(const QString& productsJson);
    void onProductsRecieve(const QList<Product>& products);
    void purchase(DataEvent<QString>& event);
    void onSwitch(int offered);
    void openOtherCharge();

    DataGroup* packageList = nullptr;
    DataGroup* itemList = nullptr;
    Label* emptyNote = nullptr;
    Button* otherCharge = nullptr;
    Ref<InnerBrowserView> browser;
    /// The server's products by id, while the store is asked about them.
    QHash<QString, Shared<RechargeProductEntry>> offered_;
    ResponderMediator mediator_;
};

} // namespace brisko
