#pragma once

#include <QJsonObject>
#include <QString>

namespace brisko {

/// The body of a microblog request: an action of `ConstConfig` for one service. `source` travels as a JSON text inside
/// it, or as the empty text when it has no members.
QString weiboRequest(const char* action, const QString& appName, const QJsonObject& source = {});

} // namespace brisko
