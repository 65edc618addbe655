/*
 * Loads pages with plain HTTP requests, following redirects one request at a time, and reports the
 * location and then the outcome through arrive(). Each load or redirect takes a new number from
 * navigation_, and an answer that carries an older number is dropped.
 */
#include "platform/web/FetchingPage.h"

#include "platform/net/HttpClient.h"
#include "platform/time/Scheduler.h"

namespace brisko {

namespace {

constexpr int MAX_REDIRECTS = 20;

} // namespace

void FetchingPage::load(const QUrl& address) {
    fetch(address, MAX_REDIRECTS);
}

void FetchingPage::loadHtml(const QString& html) {
    const int navigation = ++navigation_;
    // Posted, so that the listener is not called before loadHtml() has returned.
    Scheduler::post({this, [=, this] {
                         if (navigation == navigation_)
                             arrive(QUrl("about:blank"), html);
                     }});
}

void FetchingPage::followLink(const QString& target) {
    const QUrl address = location_.resolved(target);
    if (listener_ && listener_->mayNavigate(address))
        load(address);
}

void FetchingPage::fetch(const QUrl& address, int redirectsLeft) {
    const int navigation = ++navigation_;
    const auto done = [=, this](const HttpResponse& response) {
        if (navigation == navigation_)
            receive(address, response, redirectsLeft);
    };
    // The client must leave redirects alone, so that the listener is asked about each one in
    // receive().
    HttpClient::current().send({.url = address.toString(QUrl::FullyEncoded), .followRedirects = false}, {this, done});
}

void FetchingPage::receive(const QUrl& address, const HttpResponse& response, int redirectsLeft) {
    if (!listener_)
        return;
    // Once the redirects are used up, a further one is treated as the final answer.
    if (!response.redirect.isEmpty() && redirectsLeft > 0) {
        const QUrl target = address.resolved(response.redirect);
        if (listener_->mayNavigate(target))
            fetch(target, redirectsLeft - 1);
    } else {
        arrive(address, response.ok() ? std::optional(QString::fromUtf8(response.body)) : std::nullopt);
    }
}

void FetchingPage::arrive(const QUrl& address, const std::optional<QString>& html) {
    location_ = address;
    // A failed load moves the location but keeps the earlier HTML.
    html_ = html.value_or(html_);
    if (listener_)
        listener_->locationChanged(address);
    // Checked again because the listener may have closed the page during locationChanged().
    if (listener_)
        listener_->loadFinished(html.has_value());
}

} // namespace brisko
