/*
 * Drives the built-in browser view with a page that fetches through HeldHttp, so that the
 * addresses it asks for can be read back. Tests go through show, which also lets time pass for the
 * page to start, and then look at the page's rectangle on the stage, the view's visibility and the
 * links handed to the device.
 */
#include "components/browser/InnerBrowserView.h"
#include "components/browser/WebViewComponent.h"
#include "platform/display/Stage.h"
#include "platform/input/Gestures.h"
#include "platform/time/MainLoop.h"
#include "platform/web/FetchingPage.h"
#include "tests/support/HeldHttp.h"
#include "tests/support/TemporaryDevice.h"

#include <gtest/gtest.h>

namespace brisko {
namespace {

class InnerBrowser : public testing::Test {
protected:
    void show(const QString& address) {
        view->show(address);
        MainLoop::advance(100);
    }
    // Valid after the first show; before that the web view has no page to refer to.
    FetchingPage& page() const { return dynamic_cast<FetchingPage&>(*view->browser->webView().page()); }
    QString lastAddress() const { return http.request(http.count() - 1).url; }

    test::TemporaryDevice device;
    test::HeldHttp http;
    Ref<InnerBrowserView> view = make<InnerBrowserView>();
};

TEST_F(InnerBrowser, FitsItselfAndItsPageToTheStage) {
    Stage::getInstance().setStageSize({1400, 1920});
    show("http://example.test/news");

    const WebViewComponent& frame = *view->browser;
    // The 640 by 960 layout is doubled to fill the height of 1920. Its width becomes 1280, and
    // half of the remaining 120 is the 60 px offset on the left.
    EXPECT_EQ(page().stageRect(), QRectF(60 + 2 * frame.x(), 2 * frame.y(), 2 * frame.width(), 2 * frame.height()));
}

TEST_F(InnerBrowser, ClosesByItsButtonAndOpensAgainWithAnotherPage) {
    MainLoop::advance(100);
    EXPECT_EQ(view->browser->webView().page(), nullptr) << "an unused view loads no engine";

    show("http://example.test/news");
    gestures::tap(view->getChildByName("closeBrowser")->shownBounds().center());
    EXPECT_FALSE(view->visible());
    // The page survives the closing, so its rectangle must be emptied to take it off the stage.
    EXPECT_TRUE(page().stageRect().isEmpty());

    show("http://example.test/forum");
    EXPECT_TRUE(view->visible());
    EXPECT_FALSE(page().stageRect().isEmpty());
    EXPECT_EQ(lastAddress(), "http://example.test/forum");
    // Opening again must reuse the view's place instead of adding it a second time.
    EXPECT_EQ(view->parent()->numChildren(), 1);
}

TEST_F(InnerBrowser, SendsBlankLinksToTheSystemsBrowser) {
    show("http://example.test/news");
    page().followLink("http://example.test/next");
    page().followLink("http://example.test/outside?_blank");
    // The marker alone is not enough: a file address is neither loaded nor passed on to the
    // device.
    page().followLink("file:///etc/passwd?_blank");

    EXPECT_EQ(lastAddress(), "http://example.test/next");
    EXPECT_EQ(device.openedLinks, QStringList{"http://example.test/outside?_blank"});
}

} // namespace
} // namespace brisko
