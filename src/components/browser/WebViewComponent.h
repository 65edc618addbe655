#pragma once

#include "platform/display/Sprite.h"
#include "platform/web/WebView.h"

namespace brisko {

/// Gives a web view a place in a layout. It passes on the web view's Event::COMPLETE, LOCATION_CHANGING and
/// LOCATION_CHANGE, and sends every address that contains "_blank" to the system's browser instead.
class WebViewComponent : public Sprite {
public:
    WebViewComponent();

    WebView& webView() const { return *webView_; }

    /// Both load at once.
    void setUrl(const QString& address);
    void setText(const QString& html);

    /// Does nothing until the component has been on the stage.
    void show();
    void hide() { webView_->setOnStage(false); }
    bool isOpen() const { return webView_->onStage(); }
    void dispose() { webView_->dispose(); }

    /// Lays the web view where the component is now, and loads its page again. It does not follow later moves.
    void init();

    double width() const override { return size_.width(); }
    double height() const override { return size_.height(); }
    void setWidth(double width) override { size_.setWidth(width); }
    void setHeight(double height) override { size_.setHeight(height); }

private:
    void onLocationChanging(LocationChangeEvent& event);

    const Ref<WebView> webView_ = make<WebView>();
    bool hasBeenOnStage_ = false;
    QString url_;
    QString text_;
    QSizeF size_{0, 0};
};

} // namespace brisko
