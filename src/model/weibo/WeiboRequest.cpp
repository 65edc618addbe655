/*
 * Builds the JSON text of a microblog request, reading the game's name and id from `Global` at
 * each call.
 */
#include "model/weibo/WeiboRequest.h"

#include "model/weibo/Global.h"
#include "platform/io/Json.h"

namespace brisko {

QString weiboRequest(const char* action, const QString& appName, const QJsonObject& source) {
    // `source` is serialised twice, so {"a":1} becomes a quoted string inside the body.
    return Json::write(QJsonObject{{"cmd", action},
                                   {"source", source.isEmpty() ? "" : Json::write(source)},
                                   {"game_name", Global::g_name},
                                   {"game_uid", Global::g_id},
                                   {"app_name", appName}});
}

} // namespace brisko
