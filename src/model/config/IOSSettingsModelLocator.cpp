#include "model/config/IOSSettingsModelLocator.h"

#include "framework/log/Logger.h"
#include "framework/managers/LocaleManager.h"
#include "framework/net/HTTPService.h"
#include "framework/utils/Numbers.h"
#include "model/config/GameConfig.h"
#include "model/config/IOSAccountModelLocator.h"
#include "model/weibo/Global.h"
#include "platform/io/File.h"
#include "platform/io/Xml.h"
#include "platform/time/Random.h"

#include <QStringList>

namespace brisko {
namespace {

Logger& settingsLog() {
    return Logger::getLogger("IOSSettingsModelLocator");
}

// The file has two kinds of switch, and operators rely on the exact spelling of both.
bool isTrue(const QString& text) {
    return text == "true";
}

bool isNotZero(const QString& text) {
    return text != "0";
}

/// What a channel's build carries in "fvalue.txt", in place of the operator's values.
struct Channel {
    QString code;
    QString registerUrl;
};

std::optional<Channel> readChannelFile(const QString& reader) {
    const auto text = File::inApplication("fvalue.txt").readText();
    if (!text) {
        settingsLog().debug(reader + " : not found fvalue.txt");
        return std::nullopt;
    }
    const QStringList lines = text->trimmed().split(u'\n');
    if (lines.size() != 2) {
        settingsLog().debug(reader + " : fvalue.txt param is not 2");
        return std::nullopt;
    }
    return Channel{lines[0].trimmed(), lines[1].trimmed()};
}

IconInfo readIcon(const Xml& owner) {
    const Xml icon = owner.child("icon");
    return {icon.attribute("src"), toInt(icon.attribute("width")), toInt(icon.attribute("height"))};
}

OperatorInfo readOperator(const Xml& element) {
    OperatorInfo info{
        .name = element.attribute("name"),
        .isOpen = isNotZero(element.attribute("isOpen")),
        .icon = readIcon(element),
        .managerAccountURL = element.attribute("managerAccountURL"),
        .registerURL = element.attribute("registerURL"),
        .userNamePlatformRegexURL = element.attribute("userNamePlatformRegexURL"),
        .userNameRegex = element.attribute("userNameRegex"),
        .passWordRegex = element.attribute("passWordRegex"),
        .clientVersion = element.attribute("clientVersion"),
        .updateUrl = element.attribute("updateUrl"),
        .mustUpdate = isNotZero(element.attribute("mustUpdate")),
        .reportStartGameUrl = element.attribute("reportStartGameUrl"),
        .reportLoginUrl = element.attribute("reportLoginUrl"),
        .gameId = element.attribute("gameId"),
        .appType = element.attribute("appType"),
        .platformAneReport = element.attribute("platformAneReport"),
        .adwordsParams = element ? element.attribute("adwordsParams") : QString(), // Null: not even defined.
        .quikeLoginOffen = isNotZero(element.attribute("quikeLoginOffen")),
        .resourceUrl = element.attribute("resourceUrl"),
    };
    if (const auto channel = readChannelFile("parseOperatorXML")) {
        info.registerURL = channel->registerUrl;
        settingsLog().debug("USE fvalue.txt config , registerURL:" + info.registerURL);
    }
    settingsLog().debug("parse <operator> ok!");
    return info;
}

/// Once on, the review state stays on for as long as the process runs.
void readReviewState(const Xml& element) {
    const QStringList versions = element.attribute("checkVersion").split(u',');
    if (!isTrue(element.attribute("isCheck")) || !versions.contains(IOSGameConfig::ios_version()))
        return;
    auto& account = IOSAccountModelLocator::getInstance();
    account.currentClientIsChecking = true;
    account.checkServerUrl = element.attribute("checkServerUrl");
}

Ref<ArrayList<Shared<SupportedAccount>>> readAccounts(const Xml& element) {
    auto accounts = make<ArrayList<Shared<SupportedAccount>>>();
    for (const Xml& account : element.children("account")) {
        accounts->addItem(share(SupportedAccount{
            .id = account.attribute("id"),
            .type = toInt(account.attribute("type")),
            .name = account.attribute("name"),
            .authURL = account.attribute("authURL"),
            .icon = readIcon(account),
        }));
    }
    settingsLog().debug("parse <accounts> ok!");
    return accounts;
}

void readWeibo(const Xml& element) {
    Global::g_postUlr = element.attribute("server");
    Global::g_name = element.attribute("game_name");
    Global::g_id = element.attribute("game_id");
    Global::g_CALLBACK_URL = element.attribute("callBackUrk");
    for (const Xml& service : element.children()) {
        const QString appName = service.attribute("app_name");
        Global::m_weiboDic[appName] = {service.attribute("weiboname"), service.attribute("weibourl"), appName};
    }
}

NotificationSchedule readSchedule(const std::vector<Xml>& apnsLists) {
    NotificationSchedule schedule;
    if (apnsLists.empty())
        return schedule;
    schedule.deleteAll = isNotZero(apnsLists.back().attribute("deleteAll"));
    for (const Xml& entry : apnsLists.back().children("apns")) {
        schedule.list.push_back({
            .messageKey = entry.attribute("messageKey"),
            .deletePre = isNotZero(entry.attribute("deletePre")),
            .fireDate = entry.attribute("fireDate").toDouble(),
            .repeatInterval = entry.attribute("repeatInterval").toDouble(),
            .alertBody = entry.attribute("alertBody"),
            .alertAction = entry.attribute("alertAction"),
            .messageValue = entry.attribute("messageValue"),
            .repeatCount = entry.attribute("repeatCount").toDouble(),
        });
    }
    return schedule;
}

std::vector<LaunchEntry> readLaunchEntries(const Xml& element) {
    std::vector<LaunchEntry> entries;
    for (const Xml& version : element.children("version"))
        entries.push_back({version.attribute("versionID"), version.attribute("launchLua")});
    return entries;
}

Xml childWith(const Xml& parent, const QString& name, const QString& attribute, const QString& value) {
    for (const Xml& child : parent.children(name)) {
        if (child.attribute(attribute) == value)
            return child;
    }
    return {};
}

void useTestServer(const QString& address) {
    HTTPService::getInstance().setURI(address);
    Logger::getLogger().info("HTTPService.getInstance().URI =" + address);
}

} // namespace

void IOSSettingsModelLocator::parseSettingsXML(const Xml& settings) {
    if (!settings)
        return;
    serverclose_ = isTrue(settings.child("serverclose").attribute("state"));
    servercloseTXT_ = settings.child("serverclose").attribute("text");
    compress_ = isTrue(settings.child("compress").text());
    HTTPService::setCompress(compress_);
    testServerUrl_ = settings.child("currentTestServer").attribute("testServerUrl");
    operator_ = share(readOperator(settings.child("operator")));
    readReviewState(settings.child("currentCheckState"));
    const Xml server = settings.child("server");
    directServerUrl_ = isTrue(server.attribute("isuse")) ? std::optional(server.attribute("url")) : std::nullopt;
    supportedAccounts = readAccounts(settings.child("accounts"));
    readChannel(settings.child("fvalue"));
    commentUrl = settings.child("commenturl").text();
    readWeibo(settings.child("weibo"));
    apns_ = readSchedule(settings.children("apnsList"));
    launchEntries_ = readLaunchEntries(settings.child("applua"));
    spreadOff_ = toInt(settings.child("spread").attribute("spreadOffen")) != 0;
    settingsLog().debug("parse settings.xml ok!");
}

void IOSSettingsModelLocator::readChannel(const Xml& fvalue) {
    const auto channel = readChannelFile("parseSettingsXML");
    fValue = channel ? channel->code : fvalue.text();
    registUrl = channel ? channel->registerUrl : operator_->registerURL;
    if (channel)
        settingsLog().debug("USE fvalue.txt config, fvalue:" + channel->code);
}

void IOSSettingsModelLocator::isChangeServer() const {
    if (directServerUrl_)
        HTTPService::getInstance().setURI(*directServerUrl_);
    if (const auto& account = IOSAccountModelLocator::getInstance(); account.currentClientIsChecking)
        HTTPService::getInstance().setURI(account.checkServerUrl);
    if (testState_)
        useTestServer(testServerUrl_);
    if (GameConfig::testopen)
        useTestServer(GameConfig::uri);
}

void IOSSettingsModelLocator::setTestState(bool on) {
    testState_ = on;
    Logger::getLogger().info("testserver open =" + testServerUrl_);
}

OperatorInfo IOSSettingsModelLocator::operatorInfo() {
    const Shared<OperatorInfo> info = getInstance().operator_;
    return info ? *info : OperatorInfo();
}

bool IOSSettingsModelLocator::isInScall(double probability) {
    if (probability <= 0)
        return false;
    const double draw = Random::next();
    return draw > 0 && draw < probability;
}

std::vector<ServerEntry> IOSSettingsModelLocator::parseServers(const Xml& servers) {
    std::vector<ServerEntry> entries;
    for (const Xml& server : servers.children("server")) {
        const QString isNew = server.attribute("serverNew");
        entries.push_back({
            .serverName = server.attribute("serverName"),
            .url = server.attribute("url"),
            .suggested = toInt(server.attribute("suggested")),
            .serverNew = isTrue(isNew) || toInt(isNew) != 0,
            .serverState = toInt(server.attribute("serverState")),
            .requiredClientVersion = server.attribute("requiredClientVersion"),
            .serverLocale = server.attribute("serverLocale"),
        });
    }
    settingsLog().debug("parse <servers> ok!");
    return entries;
}

void IOSSettingsModelLocator::parseAppList(const Xml& appMap) {
    const Xml app = childWith(appMap, "app", "bundleID", IOSGameConfig::ios_appBundleID());
    const Xml running = childWith(app, "version", "versionId", IOSGameConfig::ios_version());
    appVersionInfo_.clear();
    for (const Xml& element : {app, running ? running : app.child("version")}) {
        for (const auto& [name, value] : element.attributes())
            appVersionInfo_[name] = value;
    }
    if (const auto locale = appVersionInfo_.find("defaultLocal"); locale != appVersionInfo_.end())
        IOSGameConfig::ios_locale = GameConfig::locale = framework::LocaleManager::local = locale->second;
    settingsLog().debug("parse <AppList> ok!");
}

} // namespace brisko
