#pragma once

#include <QJsonObject>
#include <QString>

/// Small records of named fields, each kept on the device under its own key. Not for secrets:
/// those go to the Keyring.
namespace brisko::Store {

/// Empty when nothing, or nothing legible, is stored.
QJsonObject read(const QString& key);

/// Replaces the record at once and atomically. False when it could not be written.
bool write(const QString& key, const QJsonObject& record);

void remove(const QString& key);

/// Removes what saves that were killed before their end left behind. For the start, before anything is saved.
void removeUnfinishedWrites();

} // namespace brisko::Store
