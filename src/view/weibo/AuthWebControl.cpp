/*
 * Runs a web authorisation from the login page to the code that it yields. sendBingding remembers
 * the service and loads its page; onLocationChange watches each new address until one begins with
 * the callback URL, and then sendCode passes the query on with the service's name. An error
 * reported at the callback closes the page without sending.
 */
#include "view/weibo/AuthWebControl.h"

#include "framework/ui/containers/Group.h"
#include "model/weibo/ConstConfig.h"
#include "model/weibo/WeiboRequest.h"
#include "net/WeiboMessages.h"
#include "platform/core/Singleton.h"

#include <algorithm>
#include <stdexcept>

namespace brisko {
namespace {

/// The page has no close button, so it leaves the bottom bar free.
constexpr QRectF VIEW_PORT{0, 0, 640, 860};

// Looks only at the text before the first "=": "error_uri=a" counts as an error, while
// "state=1&error_uri=a" does not, since its first key is "state".
bool reportsError(const QString& segment) {
    return segment.section('=', 0, 0).contains("error_uri");
}

} // namespace

AuthWebControl& AuthWebControl::getInstance() {
    auto& instance = immortal<Ref<AuthWebControl>>();
    if (!instance)
        instance = make<AuthWebControl>();
    return *instance;
}

// The shared slot is still empty while getInstance makes the first object, so that one passes; a
// later construction finds it filled and throws.
AuthWebControl::AuthWebControl() {
    if (immortal<Ref<AuthWebControl>>())
        throw std::logic_error("单例");
}

void AuthWebControl::onCreated() {
    m_webView->setViewPort(VIEW_PORT);
    m_webView->addEventListener(WebView::LOCATION_CHANGE, this, &AuthWebControl::onLocationChange);
}

void AuthWebControl::sendBingding(const WeiboData& service) {
    Group* screen = Global::g_SceneManager.get();
    // Without a stage there is nothing to convert the coordinates by, so the request is dropped.
    if (!screen || !screen->stage())
        return;
    // On a device of another size the game is scaled, and the bottom bar with it.
    m_webView->setViewPort(
        {screen->localToGlobal(VIEW_PORT.topLeft()), screen->localToGlobal(VIEW_PORT.bottomRight())});
    m_webView->setOnStage(true);
    screen->addEventListener(Event::REMOVED_FROM_STAGE, this, &AuthWebControl::close);
    // Must be kept before loading, because sendCode reads appName from it when the callback is
    // reached.
    weiboData_ = service;
    m_webView->loadURL(service.weiboUrl);
}

void AuthWebControl::onLocationChange(const LocationChangeEvent& event) {
    const QString& callback = Global::g_CALLBACK_URL;
    // After close the view is off the stage, so later addresses cannot send the code again. The
    // empty check matters because every string starts with an empty one.
    if (!m_webView->onStage() || callback.isEmpty() || !event.data.startsWith(callback))
        return;
    const QStringList segments = event.data.split('?');
    // An address without "?" has no second segment; value(1) then gives an empty string, and the
    // page stays open.
    if (const QString query = segments.value(1); query.startsWith("code=")) {
        appcode_ = query;
        sendCode();
        close();
    } else if (std::ranges::any_of(segments, reportsError)) {
        close();
    }
}

void AuthWebControl::sendCode() {
    const QJsonObject source{{"code", appcode_}, {"redirect_URI", Global::g_CALLBACK_URL}};
    WeiboCGMessage::CG_WEIBO_BIND(weiboRequest(ConstConfig::WEIBO_AUTH_CODE, weiboData_.appName, source));
}

} // namespace brisko
