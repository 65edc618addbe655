#pragma once

#include "platform/events/EventDispatcher.h"
#include "services/store/AppPurchaseEvent.h"

namespace brisko {

class NativeExtension;
class StatusEvent;

/// The store's native extension: one method for each native function, and its answers as AppPurchaseEvents.
class AppPurchaseExtension : public EventDispatcher {
public:
    AppPurchaseExtension();

    void getProducts(const QStringList& productIds);
    void startPayment(const QString& productId, int quantity = 1);
    /// Until it is finished, the store delivers a transaction again at every start.
    bool finishTransaction(const QString& transactionId);
    void restoreTransactions();
    bool canMakePayments();
    /// Those that are not finished.
    QList<Transaction> transactions();

    void alertMsg(const QString& title, const QString& message, const QString& button);
    void debugLog(const QString& text);
    /// Null when the native side does not answer with a text.
    QString getDeviceID() { return askText("getDeviceID"); }
    QString getDeviceVersion() { return askText("getDeviceVersion"); }
    QString getDeviceType() { return askText("getDeviceType"); }

private:
    QString askText(const QString& function);
    void onStatus(const StatusEvent& status);
    void raiseProducts(const QString& xml);
    void raiseTransactions(AppPurchaseEvent::Type type, const QString& xml);

    Ref<NativeExtension> extension_;
};

} // namespace brisko
