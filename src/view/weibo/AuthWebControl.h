#pragma once

#include "model/weibo/Global.h"
#include "platform/web/WebView.h"

namespace brisko {

/// Shows a microblog's authorisation page, and hands the game server the code that the page ends with.
class AuthWebControl final : public Object {
public:
    static AuthWebControl& getInstance();
    /// Throws when there already is one.
    AuthWebControl();

    /// Shows the service's page over `Global::g_SceneManager`.
    void sendBingding(const WeiboData& service);
    /// Takes the page off the stage; nothing more that it does is heard.
    void close() { m_webView->setOnStage(false); }

    const Ref<WebView> m_webView = make<WebView>();

private:
    void onCreated() override;
    void onLocationChange(const LocationChangeEvent& event);
    void sendCode();

    /// The callback's whole query, such as "code=X&state=Y": the server takes it apart.
    QString appcode_;
    WeiboData weiboData_;
};

} // namespace brisko
