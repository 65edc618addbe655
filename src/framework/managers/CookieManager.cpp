/*
 * Reads, replaces and deletes whole JSON records by store name, with an empty record counting as
 * none.
 */
#include "framework/managers/CookieManager.h"

#include "framework/log/Logger.h"
#include "platform/io/Store.h"

namespace brisko::CookieManager {

bool isExsitAlready(const QString& storeName) {
    return find(storeName).has_value();
}

void sync(const QString& storeName, const QJsonObject& record) {
    // A failed write is only logged, so callers get no sign that the record was not kept.
    if (!Store::write(storeName, record))
        Logger::getLogger("CookieManager").error("cannot write the store", storeName);
}

std::optional<QJsonObject> find(const QString& storeName) {
    const QJsonObject record = Store::read(storeName);
    return record.isEmpty() ? std::nullopt : std::optional(record);
}

void remove(const QString& storeName) {
    Store::remove(storeName);
}

} // namespace brisko::CookieManager
