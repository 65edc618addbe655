/*
 * Creates its page at the first load, passes loads and placement on to it, and turns its
 * notifications into events. After dispose() another load creates a new page.
 */
#include "platform/web/WebView.h"

#include "platform/core/Diagnostics.h"
#include "platform/net/HttpClient.h"
#include "platform/time/Scheduler.h"
#include "platform/web/WebPage.h"

namespace brisko {

WebView::~WebView() {
    dispose();
}

void WebView::loadURL(const QString& address) {
    // A refused address is reported by a posted call, so ERROR comes only after loadURL() has
    // returned.
    if (isWebAddress(address))
        openPage().load(address);
    else
        Scheduler::post({this, [this] { loadFinished(false); }});
}

void WebView::loadString(const QString& html) {
    openPage().loadHtml(html);
}

void WebView::setViewPort(const QRectF& viewPort) {
    viewPort_ = viewPort;
    placePage();
}

void WebView::setOnStage(bool onStage) {
    onStage_ = onStage;
    placePage();
}

void WebView::dispose() {
    setOnStage(false);
    // The member is cleared before the page closes, so nothing reached from close() finds the old
    // page here.
    if (page_)
        std::exchange(page_, nullptr)->close();
}

WebPage& WebView::openPage() {
    if (!page_) {
        page_ = WebPage::create(*this);
        placePage();
    }
    return *page_;
}

void WebView::placePage() {
    // Off the stage the page gets an empty rectangle, which hides it without closing it.
    if (page_)
        page_->place(onStage_ ? viewPort_ : QRectF());
}

// These three are called from inside the browser engine, which no exception may cross.

bool WebView::mayNavigate(const QUrl& location) {
    // Stays false when a handler throws, so the navigation is then refused.
    bool allowed = false;
    runGuarded([&] {
        allowed = dispatchEvent(LocationChangeEvent(LOCATION_CHANGING, location.toString(QUrl::FullyEncoded)));
    });
    return allowed && isWebAddress(location);
}

void WebView::locationChanged(const QUrl& location) {
    // Stored before the event, so that handlers already read the new value from location().
    location_ = location.toString(QUrl::FullyEncoded);
    runGuarded([this] { dispatchEvent(LocationChangeEvent(LOCATION_CHANGE, location_)); });
}

void WebView::loadFinished(bool succeeded) {
    runGuarded([&] { dispatchEvent(succeeded ? Event::COMPLETE : ERROR); });
}

} // namespace brisko
