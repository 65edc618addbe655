#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

/// Whole records in the device's per-key store. They are kept as given, so never a credential.
namespace brisko::CookieManager {

/// Whether the store holds at least one field.
bool isExsitAlready(const QString& storeName);
/// Replaces the whole record, and writes it out at once.
void sync(const QString& storeName, const QJsonObject& record);
/// Nothing when the record has no field.
std::optional<QJsonObject> find(const QString& storeName);
void remove(const QString& storeName);

} // namespace brisko::CookieManager
