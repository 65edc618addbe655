#pragma once

#include "platform/native/ExtensionContext.h"

#include <QJsonArray>

namespace brisko {

/// The application store of the `ios` kind. It sells, for no money, every product whose id starts with the
/// application's id and a point; a payment for any other fails. A receipt is a JSON object with `applicationId`,
/// `productId`, `transactionId` and `quantity`.
///
/// A transaction stays in the device's queue until it is finished, and is delivered again at every start until then.
class SimulatedStore final : public ExtensionContext {
public:
    SimulatedStore();

    QVariant call(const QString& function, const QVariantList& arguments) override;

private:
    void listProducts(const QStringList& ids);
    void pay(const QString& productId, int quantity);
    bool finish(const QString& transactionId);
    bool saveQueue() const;

    QJsonArray queue_;
};

} // namespace brisko
