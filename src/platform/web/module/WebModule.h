#pragma once

#include "platform/web/WebPageListener.h"

#include <QString>

class QWidget;

namespace brisko {

/// A browser widget, as the web module hands it to the client. The module links the browser
/// engine, which is too costly to load at start-up, and nothing of the client.
class BrowserWidget {
public:
    virtual ~BrowserWidget() = default;

    /// Null once its window has closed; nothing else may then be called.
    virtual QWidget* widget() = 0;
    virtual void setZoom(double factor) = 0;
    virtual void load(const QUrl& address) = 0;
    virtual void loadHtml(const QString& html) = 0;
};

/// The module's one entry point. The caller owns the result.
extern "C" Q_DECL_EXPORT BrowserWidget* briskoCreateBrowser(WebPageListener& listener);

} // namespace brisko
