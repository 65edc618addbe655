#include "shell/login/SdkReport.h"

#include "framework/log/Logger.h"
#include "framework/utils/Numbers.h"
#include "framework/utils/VrellRuntimeDetecter.h"
#include "model/config/GameConfig.h"
#include "model/config/IOSSettingsModelLocator.h"
#include "services/extensions/AdwordsExtension.h"
#include "services/zabrino/KivaraZabrinoHttpEvent.h"
#include "services/zabrino/KivaraZabrinoHttpService.h"

namespace brisko::SdkReport {
namespace {

constexpr int AD_PARAMETER_COUNT = 5;

Logger& logger() {
    return Logger::getLogger("SdkReport");
}

bool isSampled() {
    return IOSSettingsModelLocator::isInScall(IOSSettingsModelLocator::operatorInfo().platformAneReport.toDouble());
}

void logOutcome(const KivaraZabrinoHttpEvent& outcome) {
    logger().debug(outcome.getResponseString(), outcome.getEventStatus(), outcome.getOriginalURL(),
                   outcome.getRequestType());
}

template <class Report>
void send(const char* failure, Report report) {
    try {
        KivaraZabrinoHttpService& service = KivaraZabrinoHttpService::instance();
        report(service);
        service.addEventListener(KivaraZabrinoHttpEvent::KIVARAZABRINO_EVENT_HTTP_REQUEST_FINISHED, &logOutcome);
    } catch (const std::exception& error) {
        logger().error(failure, error.what());
    }
}

QString configDomain() {
    const QString& address = GameConfig::configUrl;
    const QString scheme = "http://";
    const qsizetype at = address.indexOf(scheme);
    return address.isNull() ? "" : address.mid(at < 0 ? 0 : at + scheme.size());
}

void pingAdNetwork(const QString& parameters) {
    if (parameters.isNull())
        return logger().debug("adwordsParams is not defined in the platformsetting, so it will not report to adword");
    const QStringList parts = parameters.split(',');
    if (parts.size() != AD_PARAMETER_COUNT)
        return logger().debug("AdwordsExtension params's length is wrong", parameters);
    AdwordsExtension::pingWithConversionId(parts[0], parts[1], toInt(parts[2]), parts[3] == "true", parts[4] == "true");
}

} // namespace

void start() {
    if (!VrellRuntimeDetecter::isMobile() || !isSampled())
        return;
    logger().debug("开始汇报SDK");
    send("汇报加载时失败", [](KivaraZabrinoHttpService& service) {
        service.reportActivateEvent(IOSSettingsModelLocator::operatorInfo().gameId,
                                    IOSSettingsModelLocator::getInstance().fValue, configDomain(),
                                    IOSGameConfig::getAppId(), IOSGameConfig::ios_version());
    });
}

void login(const QString& passportId, const QString& uuid) {
    if (!VrellRuntimeDetecter::isMobile())
        return;
    if (IOSSettingsModelLocator::operatorInfo().platformAneReport.isEmpty())
        logger().debug("platformAneReport not set");
    if (!isSampled())
        return;
    send("汇报登录时失败", [&](KivaraZabrinoHttpService& service) {
        const QString gameId = IOSSettingsModelLocator::operatorInfo().gameId;
        service.reportLoginEvent(passportId, uuid, gameId, gameId);
    });
}

void adConversion() {
    logger().debug("AdwordsExtension start");
    if (!VrellRuntimeDetecter::isIOS())
        return;
    logger().debug("AdwordsExtension middle");
    pingAdNetwork(IOSSettingsModelLocator::operatorInfo().adwordsParams);
    logger().debug("AdwordsExtension end");
}

} // namespace brisko::SdkReport
