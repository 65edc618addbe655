#include "platform/web/module/WebModule.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace brisko {

namespace {

/// Passes the engine's notifications to the listener, for as long as there is one.
class ReportingPage final : public QWebEnginePage {
public:
    ReportingPage(WebPageListener& listener, QObject* parent) : QWebEnginePage(parent), listener_(&listener) {
        settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
        connect(this, &QWebEnginePage::urlChanged, this, &ReportingPage::reportLocation);
        connect(this, &QWebEnginePage::loadingChanged, this, &ReportingPage::reportLoading);
        connect(this, &QWebEnginePage::newWindowRequested, this, &ReportingPage::openHere);
    }

    void forgetListener() { listener_ = nullptr; }

private:
    bool acceptNavigationRequest(const QUrl& location, NavigationType type, bool isMainFrame) override {
        if (!isMainFrame)
            return true;
        const bool askedByClient = type == NavigationTypeTyped;
        if (!askedByClient && !(listener_ && listener_->mayNavigate(location)))
            return false;
        destination_ = location;
        return true;
    }

    /// A page's console may show what the player typed into it.
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int, const QString&) override {}

    void reportLocation(const QUrl& location) {
        if (location == destination_)
            destination_.clear();
        if (listener_)
            listener_->locationChanged(location);
    }

    void reportLoading(const QWebEngineLoadingInfo& info) {
        const bool failed = info.status() == QWebEngineLoadingInfo::LoadFailedStatus;
        if (failed && !destination_.isEmpty())
            reportLocation(QUrl(destination_));
        if (listener_ && (failed || info.status() == QWebEngineLoadingInfo::LoadSucceededStatus))
            listener_->loadFinished(!failed);
    }

    /// There is one page only, so a link that asks for a new window is followed in it.
    void openHere(const QWebEngineNewWindowRequest& request) {
        if (listener_ && listener_->mayNavigate(request.requestedUrl()))
            load(request.requestedUrl());
    }

    WebPageListener* listener_;
    /// Where the page is going, until that has been reported. The engine says nothing of a place it failed to reach.
    QUrl destination_;
};

class EngineBrowser final : public BrowserWidget {
public:
    explicit EngineBrowser(WebPageListener& listener)
        : view_(new QWebEngineView), page_(new ReportingPage(listener, view_)) {
        view_->setPage(page_);
        view_->setContextMenuPolicy(Qt::NoContextMenu);
    }

    /// May run inside one of the page's own notifications, so the view goes later.
    ~EngineBrowser() override {
        if (!view_)
            return;
        page_->forgetListener();
        view_->hide();
        view_->deleteLater();
    }

    QWidget* widget() override { return view_; }
    void setZoom(double factor) override { page_->setZoomFactor(factor); }
    void load(const QUrl& address) override { page_->load(address); }
    void loadHtml(const QString& html) override { page_->setHtml(html); }

private:
    /// The window deletes its children when it closes.
    QPointer<QWebEngineView> view_;
    ReportingPage* page_;
};

} // namespace

BrowserWidget* briskoCreateBrowser(WebPageListener& listener) {
    QLoggingCategory::setFilterRules("qt.webenginecontext.info=false");
    return new EngineBrowser(listener);
}

} // namespace brisko
