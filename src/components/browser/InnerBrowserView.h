#pragma once

#include "components/BaseView.h"
#include "framework/mvc/ResponderMediator.h"

namespace brisko {

class BitmapImage;
class WebViewComponent;

/// The pop-up that shows a web page inside the game. Its owner makes one and keeps it; it is not on the stage before
/// the first show().
class InnerBrowserView : public BaseView, public IResponder {
public:
    void show(const QString& address);
    /// Hides the page and the view, which stays in the pop-up layer.
    void close();

    BusInterests listResponderinterests() const override { return {}; }
    void handleResponder(const Notice&) override {}

    /// The title's picture from the next show() on; without one the title just says that this is a web page.
    QString titlepath;
    BitmapImage* title = nullptr;
    WebViewComponent* browser = nullptr;

private:
    void createChildren() override;
    void creationCompleteHandler() override;

    ResponderMediator mediator_;
};

} // namespace brisko
