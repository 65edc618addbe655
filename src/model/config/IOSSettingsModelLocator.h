#pragma once

#include "framework/core/ArrayList.h"
#include "model/config/OperatorSettings.h"
#include "model/records/FieldTypes.h"
#include "platform/core/Singleton.h"
#include "platform/core/Watchable.h"

#include <map>
#include <optional>

namespace brisko {

class Xml;

/// The operator's settings file, downloaded at every start.
class IOSSettingsModelLocator : public Singleton<IOSSettingsModelLocator> {
public:
    /// Reads the file, and passes on what belongs to the transport, the account model and the
    /// microblog configuration. An absent document changes nothing.
    void parseSettingsXML(const Xml& settings);
    /// Chooses the transport's address. In rising order of rank: the file's own server, the
    /// review server, the test server, and that of "config.xml" when it is in test mode.
    void isChangeServer() const;
    void setTestState(bool on);

    /// True with the given probability.
    static bool isInScall(double probability);

    // Readers of two elements that the parse passes over.
    static std::vector<ServerEntry> parseServers(const Xml& servers);
    void parseAppList(const Xml& appMap);

    /// The servers are closed for maintenance, and why.
    bool serverclose() const { return serverclose_; }
    const QString& servercloseTXT() const { return servercloseTXT_; }
    bool compress() const { return compress_; }
    /// Role creation asks for a referral code.
    bool spreadOff() const { return spreadOff_; }
    const NotificationSchedule& apns() const { return apns_; }
    const std::vector<LaunchEntry>& currentAppLuaVersionInfo() const { return launchEntries_; }
    const std::map<QString, QString>& currentAppVersionInfo() const { return appVersionInfo_; }

    /// The operator's record, or an empty one until a file has been parsed.
    static OperatorInfo operatorInfo();

    /// Both null until a file has been parsed.
    Watchable<Shared<OperatorInfo>> operator_;
    Watchable<Ref<ArrayList<Shared<SupportedAccount>>>> supportedAccounts;
    /// The operator's channel code.
    Watchable<QString> fValue;
    Watchable<QString> registUrl;
    /// The store page where players rate the game.
    Watchable<QString> commentUrl;

private:
    void readChannel(const Xml& fvalue);

    bool serverclose_ = false;
    QString servercloseTXT_;
    bool compress_ = false;
    bool spreadOff_ = false;
    bool testState_ = false;
    QString testServerUrl_;
    std::optional<QString> directServerUrl_; ///< only when the file says to use it
    NotificationSchedule apns_;
    std::vector<LaunchEntry> launchEntries_;
    std::map<QString, QString> appVersionInfo_;
};

} // namespace brisko
