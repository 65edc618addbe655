#pragma once

#include "platform/web/WebPage.h"

#include <memory>

namespace brisko {

class BrowserWidget;

/// A real browser, laid over the stage as a child of the window. A page's pixel is a stage pixel, however large the
/// window is.
class EnginePage final : public WebPage {
public:
    /// The engine needs this done before the application object exists. It loads nothing.
    static void prepare();
    /// Loads the web module at the first call. Without the module, or a window, the page is a FetchingPage.
    static Ref<WebPage> open(WebPageListener& listener);

    explicit EnginePage(std::unique_ptr<BrowserWidget> browser);
    ~EnginePage() override;

    void load(const QUrl& address) override;
    void loadHtml(const QString& html) override;
    void place(const QRectF& stageRect) override;
    void close() override;

private:
    bool isOpen() const;
    void followWindow();

    std::unique_ptr<BrowserWidget> browser_;
    QRectF stageRect_;
};

} // namespace brisko
