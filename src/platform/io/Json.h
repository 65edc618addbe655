#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

/// JSON texts whose top level is an object or an array.
namespace brisko::Json {

/// Undefined when the text is malformed, so `parse(text).toObject()` is then simply empty.
QJsonValue parse(const QString& text);

/// On one line, without spaces.
QString write(const QJsonObject& object);
QString write(const QJsonArray& array);

} // namespace brisko::Json
