/*
 * Checks the loading overlay with requests that stay open until the test answers or fails them. A
 * list of items shows one view until its last item has ended, and later lists get the same view
 * again; picture downloads run without waiting for each other. The completions counter shows that
 * each job reports its end.
 */
#include "components/busy/BaseLoadingIndicator.h"
#include "components/busy/ResourceLoadingView.h"
#include "framework/app/ApplicationBase.h"
#include "model/locale/LocaleManager.h"
#include "platform/display/Stage.h"
#include "platform/io/File.h"
#include "platform/io/Xml.h"
#include "platform/time/MainLoop.h"
#include "tests/support/HeldHttp.h"
#include "tests/support/Packages.h"

#include <gtest/gtest.h>

namespace brisko {
namespace {

class ResourceLoadingViewTest : public testing::Test, public Object {
protected:
    ResourceLoadingViewTest() {
        Stage::getInstance().addNew<ApplicationBase>();
        // The labels compared below are built from these texts, so the language must be loaded
        // before a view is shown.
        LocaleManager::setLang(Xml::parse(File::inApplication("update/i18n/zh_CN/lang.xml").read().value()));
    }

    test::HeldHttp http;
    const QByteArray picture = test::pictureFile(3, 2);
    int completions = 0;
    const Callback<> count{this, [this] { ++completions; }};
};

TEST_F(ResourceLoadingViewTest, StaysUpUntilTheListEndsAndIsThenReused) {
    // An empty list yields no view but still completes, which is the first of the two completions
    // counted below.
    EXPECT_FALSE(ResourceLoadingView::show(std::make_shared<QueueList>(), {.onAllComplete = count}));
    const QueueList items{{.url = "http://art.example/1", .info = "海图"}, {.url = "http://art.example/2"}};
    const auto view = ResourceLoadingView::show(std::make_shared<QueueList>(items), {.onAllComplete = count});
    EXPECT_EQ(view->indicator()->label(), "正在加载海图");
    // A failed item counts as ended but does not end the list, so the view waits for the second.
    http.fail(0);
    EXPECT_TRUE(view->stage());
    http.answer(1, picture);
    EXPECT_FALSE(view->stage());
    EXPECT_EQ(completions, 2);

    // The second time the loader holds the file, and the list ends inside the call.
    ASSERT_FALSE(File::inStorage("a.png").write(picture));
    for (int round = 0; round < 2; ++round) {
        // Passing again through the same view must also clear the label that the previous list
        // left behind.
        EXPECT_EQ(ResourceLoadingView::showLoadLocalFile({{"a.png", "旗帜"}}).get(), view.get());
        MainLoop::settle();
        EXPECT_FALSE(view->stage());
        EXPECT_EQ(view->indicator()->label(), "");
    }
}

TEST_F(ResourceLoadingViewTest, PictureDownloadsRunSideBySideAndOutliveTheirOverlays) {
    // The returned overlay is not on the stage and is dropped with the statement, yet the download
    // must still report.
    EXPECT_FALSE(ResourceLoadingView::downloadImage({"a.png", "a.png", {this, [this] { count(); }}})->stage());
    ResourceLoadingView::downloadImage({"b.png", "b.png", {this, [this] { count(); }}});
    ASSERT_EQ(http.count(), 2u);
    // Answered in reverse order, to show that neither download depends on the other.
    http.answer(1, picture);
    http.answer(0, picture);
    EXPECT_EQ(completions, 2);
}

} // namespace
} // namespace brisko
