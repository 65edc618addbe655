#pragma once

#include <QDateTime>
#include <QString>

#include <memory>

namespace brisko {

/// One payment at the platform's store.
struct Transaction {
    static constexpr int TRANSACTION_STATE_PUCHASING = 0;
    static constexpr int TRANSACTION_STATE_PUCHASED = 1;
    static constexpr int TRANSACTION_STATE_FAILED = 2;
    static constexpr int TRANSACTION_STATE_RESTORED = 3;

    /// Of a failed transaction only.
    QString error;
    QString productIdentifier;
    int productQuantity = 0;
    /// These two are null while the store has not given them.
    QDateTime date;
    QString transactionIdentifier;
    /// In Base64.
    QString receipt;
    int state = TRANSACTION_STATE_PUCHASING;
    /// Of a restored transaction only.
    std::shared_ptr<const Transaction> originalTransaction;
};

} // namespace brisko
