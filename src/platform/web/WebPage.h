#pragma once

#include "platform/core/Callback.h"
#include "platform/web/WebPageListener.h"

#include <QRectF>
#include <QString>
#include <QUrl>

namespace brisko {

/// The engine behind a `WebView`: a real browser in the window, or a stand-in without one.
class WebPage : public Object {
public:
    using Factory = Callback<Ref<WebPage>(WebPageListener&)>;

    /// A FetchingPage, until another kind is installed.
    static Ref<WebPage> create(WebPageListener& listener);
    static void install(const Factory& factory);

    virtual void load(const QUrl& address) = 0;
    virtual void loadHtml(const QString& html) = 0;
    /// Draws the page over this rectangle of the stage; an empty one hides it.
    virtual void place(const QRectF& stageRect) = 0;
    /// Ends the page. Its listener hears no more, even when this is called from one of its notifications.
    virtual void close() = 0;
};

} // namespace brisko
