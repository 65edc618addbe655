#pragma once

#include "platform/core/Singleton.h"
#include "platform/events/EventDispatcher.h"
#include "services/zabrino/KivaraZabrinoHttpEvent.h"

#include <optional>

namespace brisko {

class StatusEvent;

/// Reports starts, logins and ends to the operator's statistics service through its SDK, and raises a
/// KivaraZabrinoHttpEvent for each outcome. Null texts are left out of a report, and ignored by the setters.
class KivaraZabrinoHttpService : public Singleton<KivaraZabrinoHttpService, EventDispatcher> {
public:
    KivaraZabrinoHttpService();
    static KivaraZabrinoHttpService& instance() { return getInstance(); }

    /// Except on iOS, every later loss and return of the focus is then reported as well.
    void reportActivateEvent(const QString& gameId, const QString& f, const QString& domain, const QString& appId,
                             const QString& versionId);
    void reportLoginEvent(const QString& userId, const QString& roleId, const QString& gameId,
                          const QString& platformId);

    void setGameID(const QString& value) { set("setGameID", value); }
    void setF(const QString& value) { set("setF", value); }
    void setDomain(const QString& value) { set("setDomain", value); }
    void setAppID(const QString& value) { set("setAppID", value); }
    void setVersionID(const QString& value) { set("setVersionID", value); }
    void setPlatformID(const QString& value) { set("setPlatformID", value); }
    void setUserID(const QString& value) { set("setUserID", value); }
    void setRoleID(const QString& value) { set("setRoleID", value); }

    unsigned getDevelopMode() const;
    /// Only 0 and 1 are accepted.
    void setDevelopMode(unsigned mode);

private:
    static void set(const QString& operation, const QString& value);
    bool isIOS();
    void onActivate();
    void onDeactivate();
    void onStatus(const StatusEvent& status);

    std::optional<bool> isIOS_;
};

} // namespace brisko
