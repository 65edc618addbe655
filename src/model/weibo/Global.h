#pragma once

#include "platform/core/Object.h"

#include <QString>

#include <map>

namespace brisko {

class Group;

/// A microblog service that the player can bind and share to.
struct WeiboData {
    QString weiboName;
    QString weiboUrl; ///< its authorisation page
    QString appName;
};

/// What the operator's settings say about microblogs.
struct Global {
    static inline QString g_postUlr;
    /// The game's name and id at the microblog gateway.
    static inline QString g_name;
    static inline QString g_id;
    static inline QString g_CALLBACK_URL;
    /// The screen over which the authorisation page is shown.
    static inline Weak<Group> g_SceneManager;
    static inline QString g_appName;
    /// The services by their `appName`.
    static inline std::map<QString, WeiboData> m_weiboDic;
};

} // namespace brisko
