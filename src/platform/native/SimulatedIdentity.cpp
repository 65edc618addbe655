#include "platform/native/SimulatedIdentity.h"

#include "platform/io/Store.h"

#include <QJsonObject>
#include <QUuid>

namespace brisko {

QByteArray simulatedIdentity(const QString& purpose) {
    constexpr auto IDENTITY_KEY = "device_identity";
    QJsonObject identities = Store::read(IDENTITY_KEY);
    QUuid identity(identities.value(purpose).toString());
    if (identity.isNull()) {
        identity = QUuid::createUuid();
        identities[purpose] = identity.toString();
        Store::write(IDENTITY_KEY, identities);
    }
    return identity.toRfc4122();
}

} // namespace brisko
