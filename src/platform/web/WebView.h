#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/web/WebPageListener.h"

#include <QRectF>
#include <QString>

namespace brisko {

class WebPage;

/// Its data is the new location.
using LocationChangeEvent = DataEvent<QString>;

/// An embedded browser. It is no display object: while on the stage it is drawn above the whole display tree. Nothing
/// is loaded, not even the engine, before the first page. Raises Event::COMPLETE when a page has loaded.
class WebView : public EventDispatcher, private WebPageListener {
public:
    /// A link or a redirect is about to be followed. preventDefault() keeps the page where it is.
    static constexpr EventType<LocationChangeEvent> LOCATION_CHANGING{"locationChanging"};
    static constexpr EventType<LocationChangeEvent> LOCATION_CHANGE{"locationChange"};
    static constexpr EventType<> ERROR{"error"};

    ~WebView() override;

    /// Addresses come from servers, so any but a web address raises ERROR.
    void loadURL(const QString& address);
    void loadString(const QString& html);
    /// Empty before the first page.
    const QString& location() const { return location_; }

    /// In stage pixels.
    const QRectF& viewPort() const { return viewPort_; }
    void setViewPort(const QRectF& viewPort);
    bool onStage() const { return onStage_; }
    void setOnStage(bool onStage);

    /// Takes the view off the stage and releases its page.
    void dispose();

    /// Null before the first load.
    WebPage* page() const { return page_; }

private:
    WebPage& openPage();
    void placePage();

    bool mayNavigate(const QUrl& location) override;
    void locationChanged(const QUrl& location) override;
    void loadFinished(bool succeeded) override;

    Ref<WebPage> page_;
    QString location_;
    QRectF viewPort_;
    bool onStage_ = false;
};

} // namespace brisko
