/*
 * Carries the result of one report from KivaraZabrinoHttpService to its listeners. Both outcomes
 * share a single event type, so a listener must compare getEventStatus() with the two status texts
 * to tell them apart. The request type then says which kind of report was answered, and the
 * response and address come along as plain text.
 */
#pragma once

#include "platform/events/Event.h"

#include <QString>

namespace brisko {

/// The outcome of a report to the operator's statistics service.
class KivaraZabrinoHttpEvent : public Event {
public:
    static constexpr EventType<KivaraZabrinoHttpEvent> KIVARAZABRINO_EVENT_HTTP_REQUEST_FINISHED{
        "http_request_finished"};

    // Request types.
    static constexpr int KIVARAZABRINO_HTTP_REQUEST_ERROR = -1;
    static constexpr int KIVARAZABRINO_LAUNCH_REPORT_REQUEST = 1;
    static constexpr int KIVARAZABRINO_LOGIN_REPORT_REQUEST = 2;
    static constexpr int KIVARAZABRINO_END_REPORT_REQUEST = 3;

    // Event statuses.
    static constexpr auto KIVARAZABRINO_kHTTPRequestSucceed = "request_succeed";
    static constexpr auto KIVARAZABRINO_kHTTPRequestFailed = "request_failed";

    // `status` should be one of the two status texts above, since nothing here checks it. A caller
    // that gives no request type gets -1, the error value.
    KivaraZabrinoHttpEvent(EventType<KivaraZabrinoHttpEvent> type, QString status, QString response, QString url,
                           int requestType = KIVARAZABRINO_HTTP_REQUEST_ERROR)
        : Event(type.name),
          status_(std::move(status)),
          response_(std::move(response)),
          url_(std::move(url)),
          requestType_(requestType) {}

    const QString& getEventStatus() const { return status_; }
    const QString& getResponseString() const { return response_; }
    const QString& getOriginalURL() const { return url_; }
    int getRequestType() const { return requestType_; }

private:
    QString status_;
    QString response_;
    QString url_;
    int requestType_;
};

} // namespace brisko
