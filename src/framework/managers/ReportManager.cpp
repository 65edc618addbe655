/*
 * Builds query strings for two kinds of report and sends them with an empty completion callback.
 * The settings shared by both come from the host page, and the first beacon fetches them when
 * nothing has yet. An address that is still empty silences its kind of report.
 */
#include "framework/managers/ReportManager.h"

#include "framework/log/Logger.h"
#include "platform/device/HostPage.h"
#include "platform/io/Encoding.h"
#include "platform/net/HttpClient.h"
#include "platform/time/Clock.h"

#include <QJsonObject>
#include <QStringList>

namespace brisko {

namespace {

constexpr int resourceFailureCode = 1001;

struct ReportSettings {
    bool fetched = false;
    QString beaconUrl;
    QString failureUrl;
    QString domain;
    QString productName;
    QString fv;
} settings;

void sendBlind(const QString& address, const QStringList& fields, QChar separator) {
    HttpClient::current().send({.url = address + '?' + fields.join(separator)}, {});
}

} // namespace

void ReportManager::initReport() {
    // Taken back below when the page's answer is no object, so that the next beacon asks again.
    // Without a page it stays set.
    settings.fetched = true;
    if (HostPage* page = HostPage::current()) {
        const QJsonValue answer = page->call("getReport");
        if (!answer.isObject()) {
            settings.fetched = false;
            return;
        }
        // Going through a variant turns numbers into text as well, and an absent field into an
        // empty string.
        const auto field = [&](const char* name) { return answer[name].toVariant().toString(); };
        settings.beaconUrl = field("host");
        settings.domain = field("domain");
        settings.failureUrl = field("resourceHost");
        settings.productName = field("pname").isEmpty() ? "0" : field("pname");
        settings.fv = field("f");
    }
    Logger::getLogger().info("pname=" + settings.productName, "fv=" + settings.fv, "report_url=" + settings.beaconUrl);
}

void ReportManager::report(unsigned code, int argument) {
    if (!settings.fetched)
        initReport();
    if (settings.beaconUrl.isEmpty() || settings.fv.isEmpty())
        return;
    // With product 7, fv 2 and the defaults, code 2310 is sent as 7|2|2310|0|0| and then the
    // domain.
    sendBlind(settings.beaconUrl,
              {settings.productName, settings.fv, QString::number(code), operation_com, QString::number(argument),
               settings.domain},
              '|');
}

void ReportManager::reportFailed(const QString& resourcePath) {
    if (settings.failureUrl.isEmpty())
        return;
    // An unset callback gives "0", while a callback that returns nothing cancels the report.
    const std::optional<QString> player = playerName ? playerName() : "0";
    if (!player)
        return;
    sendBlind(settings.failureUrl,
              {QString::number(resourceFailureCode), encodeURIComponent(*player), settings.domain,
               QString::number(Clock::wallTime() % 1000), encodeURI(resourcePath)},
              ',');
}

} // namespace brisko
