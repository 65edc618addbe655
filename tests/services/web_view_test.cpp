/*
 * Drives a web view through loads, links, redirects and refusals, and compares the order of its
 * events. The fixture writes each event to a list as a short text, and settle() runs the main loop
 * and hands that list over, leaving it empty for the next step.
 */
#include "platform/time/MainLoop.h"
#include "platform/web/FetchingPage.h"
#include "platform/web/WebView.h"
#include "tests/support/HeldHttp.h"
#include "tests/support/sandbox/TestSandbox.h"

#include <gtest/gtest.h>

namespace brisko {
namespace {

class WebViewTest : public testing::Test, public Object {
protected:
    WebViewTest() {
        view->addEventListener(WebView::LOCATION_CHANGING, this, [this](LocationChangeEvent& event) {
            // Keeps only what follows the last slash, so "/submit" is noted as "submit".
            heard << "changing " + event.data.section('/', -1);
            if (event.data.contains("forbidden"))
                event.preventDefault();
        });
        view->addEventListener(WebView::LOCATION_CHANGE, this,
                               [this](LocationChangeEvent& event) { heard << "at " + event.data.section('/', -1); });
        view->addEventListener(Event::COMPLETE, this, [this] { heard << "complete"; });
        view->addEventListener(WebView::ERROR, this, [this] { heard << "error"; });
    }

    QStringList settle() {
        MainLoop::settle();
        return std::exchange(heard, {});
    }
    // The view has no page after a refused first load, so call this only once one has loaded.
    FetchingPage& page() const { return dynamic_cast<FetchingPage&>(*view->page()); }

    Ref<WebView> view = make<WebView>();
    QStringList heard;
};

TEST_F(WebViewTest, ReportsLinksAndRedirectsAndLetsAListenerRefuseThem) {
    test::TestSandbox server;
    server.edit([](sandbox::World& world) {
        world.routes.page("/form", [](auto&, auto&) { return sandbox::WebReply::html("sign in"); });
        world.routes.page("/submit", [](auto&, auto&) { return sandbox::WebReply::redirect("/unserved?code=7"); });
        world.routes.page("/loop", [](auto&, auto&) { return sandbox::WebReply::redirect("/loop"); });
    });

    view->loadURL(server.host() + "/form");
    EXPECT_EQ(settle(), QStringList({"at form", "complete"}));
    page().followLink("forbidden");
    EXPECT_EQ(settle(), QStringList{"changing forbidden"});

    // The link and its redirect are each announced before they are followed. The target is not
    // served, so the load fails and the earlier page's text stays.
    page().followLink("submit");
    EXPECT_EQ(settle(), QStringList({"changing submit", "changing unserved?code=7", "at unserved?code=7", "error"}));
    EXPECT_EQ(page().html(), "sign in");

    // A page that redirects to itself must end in an error rather than go on forever.
    page().followLink("loop");
    EXPECT_EQ(settle().last(), "error");
}

TEST_F(WebViewTest, OpensNoLocalFile) {
    view->loadURL("file:///etc/passwd");
    EXPECT_EQ(settle(), QStringList{"error"});
    EXPECT_EQ(view->page(), nullptr);
}

TEST_F(WebViewTest, IgnoresAnAbandonedLoadAndMayBeDroppedByItsListener) {
    test::HeldHttp http;
    view->loadURL("http://example.test/first");
    view->loadURL("http://example.test/second");
    // Lets go of the view from inside its own event, so no "complete" follows "at second".
    view->addEventListener(WebView::LOCATION_CHANGE, this, [this] { view = nullptr; });

    http.answer(0, "stale");
    http.answer(1, "fresh");
    EXPECT_EQ(settle(), QStringList{"at second"});
}

} // namespace
} // namespace brisko
