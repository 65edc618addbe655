#pragma once

#include "platform/native/ExtensionContext.h"

#include <QHash>

namespace brisko {

/// The operator's SDK on the phone kinds. It gives a made-up, stable device identity and confirms every report
/// without sending it anywhere.
class SimulatedOperatorSdk final : public ExtensionContext {
public:
    SimulatedOperatorSdk();

    QVariant call(const QString& function, const QVariantList& arguments) override;

private:
    /// What the "get…" functions answer and the "set…" functions change, under the rest of their names.
    QHash<QString, QVariant> properties_;
};

} // namespace brisko
