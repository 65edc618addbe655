#pragma once

#include "components/popUps/PUPanel.h"
#include "platform/web/WebView.h"

namespace brisko {

/// A modal pop-up that shows another service's sign-in page.
class IOSPlatformPanel : public PUPanel {
public:
    /// The one argument is the page's address.
    void show(const Arguments& arguments = {}) override;
    void hide() override;

    /// The sign-in token that the service has put into a page's address. Neither may be logged.
    static std::optional<QString> tokenIn(const QString& address);

protected:
    void createChildren() override;
    void placeCloseBtn() override;

private:
    /// Returns the rectangle that the page takes on the stage.
    QRectF placeOnStage();

    Ref<WebView> webView_;
};

} // namespace brisko
