#pragma once

#include "platform/web/WebPage.h"

#include <optional>

namespace brisko {

struct HttpResponse;

/// The page where there is no window. It fetches over HTTP, follows redirects and reports locations as a browser
/// does, but draws nothing and runs no scripts.
class FetchingPage final : public WebPage {
public:
    explicit FetchingPage(WebPageListener& listener) : listener_(&listener) {}

    void load(const QUrl& address) override;
    void loadHtml(const QString& html) override;
    void place(const QRectF& stageRect) override { stageRect_ = stageRect; }
    void close() override { listener_ = nullptr; }

    /// Does what a tap on a link with this target would.
    void followLink(const QString& target);

    const QString& html() const { return html_; }
    const QRectF& stageRect() const { return stageRect_; }

private:
    void fetch(const QUrl& address, int redirectsLeft);
    void receive(const QUrl& address, const HttpResponse& response, int redirectsLeft);
    void arrive(const QUrl& address, const std::optional<QString>& html);

    WebPageListener* listener_;
    QUrl location_;
    QString html_;
    QRectF stageRect_;
    /// Counts the loads, so that the answer to an abandoned one is known.
    int navigation_ = 0;
};

} // namespace brisko
