#pragma once

#include "platform/events/Event.h"
#include "services/store/Product.h"
#include "services/store/Transaction.h"

#include <QStringList>

namespace brisko {

/// An answer of the store. The types' names are also the status codes of the native side.
class AppPurchaseEvent : public Event {
public:
    using Type = EventType<AppPurchaseEvent>;

    /// Fills `products` and `invalidIdentifiers`.
    static constexpr Type PRODUCTS_RECEIVED{"productsReceived"};
    /// These two fill `transactions`.
    static constexpr Type UPDATED_TRANSACTIONS{"updatedTransactions"};
    static constexpr Type REMOVED_TRANSACTIONS{"removedTransactions"};
    /// Fills `error`.
    static constexpr Type RESTORE_FAILED{"restoreFailed"};
    static constexpr Type RESTORE_COMPLETE{"restoreComplete"};

    explicit AppPurchaseEvent(Type type) : Event(type.name) {}

    QList<Product> products;
    QStringList invalidIdentifiers;
    QList<Transaction> transactions;
    QString error;
};

} // namespace brisko
