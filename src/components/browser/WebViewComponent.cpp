/*
 * Ties a web view to a component of the display tree. setUrl() and setText() load at once and also
 * keep what they were given, so that init() can load it again when it gives the web view its
 * place. The web view's events are sent on as events of the component.
 */
#include "components/browser/WebViewComponent.h"

#include "platform/device/Links.h"

namespace brisko {

WebViewComponent::WebViewComponent() {
    addEventListener(Event::ADDED_TO_STAGE, this, [this] { hasBeenOnStage_ = true; });
    webView_->addEventListener(Event::COMPLETE, this, [this] { dispatchEvent(Event::COMPLETE); });
    webView_->addEventListener(WebView::LOCATION_CHANGING, this, &WebViewComponent::onLocationChanging);
    webView_->addEventListener(WebView::LOCATION_CHANGE, this, [this](const LocationChangeEvent& event) {
        dispatchEvent(LocationChangeEvent(WebView::LOCATION_CHANGE, event.data));
    });
}

void WebViewComponent::setUrl(const QString& address) {
    url_ = address;
    webView_->loadURL(address);
}

void WebViewComponent::setText(const QString& html) {
    text_ = html;
    webView_->loadString(html);
}

void WebViewComponent::show() {
    webView_->setOnStage(hasBeenOnStage_);
}

void WebViewComponent::init() {
    // The scale of each ancestor counts, so they must be scaled and placed before this call: a
    // width of 592 inside a view scaled by 1.5 gives 888.
    QSizeF onStage = size_;
    for (const Sprite* above = parent(); above; above = above->parent())
        onStage = {onStage.width() * above->scaleX(), onStage.height() * above->scaleY()};
    webView_->setViewPort({localToGlobal(), onStage});

    if (!url_.isNull())
        webView_->loadURL(url_);
    else if (!text_.isNull())
        webView_->loadString(text_);
}

void WebViewComponent::onLocationChanging(LocationChangeEvent& event) {
    // The web view must not follow such an address as well, hence preventDefault(); listeners are
    // told of it all the same.
    if (event.data.contains("_blank")) {
        Links::open(event.data);
        event.preventDefault();
    }
    dispatchEvent(LocationChangeEvent(WebView::LOCATION_CHANGING, event.data));
}

} // namespace brisko
