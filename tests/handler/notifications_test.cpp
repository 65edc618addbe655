/*
 * Drives local notifications and pushes through the entry points used by the server, the settings
 * file and the operating system. Replies go in through receive, and the outcome is read back from
 * NotificationCenter, the simulated device's opened links or the recorded HTTP requests.
 * MainLoop::settle runs before requests are counted, so that work still waiting on the loop is
 * included.
 */
#include "model/config/IOSSettingsModelLocator.h"
#include "model/ids/ViewType.h"
#include "platform/device/Lifecycle.h"
#include "platform/io/Xml.h"
#include "platform/native/InvokeEvent.h"
#include "platform/native/NotificationCenter.h"
#include "platform/time/MainLoop.h"
#include "services/notification/APNS_IOS.h"
#include "services/notification/NotificationExtension.h"
#include "tests/handler/Replies.h"
#include "tests/support/TemporaryDevice.h"

#include <QJsonObject>

namespace brisko {
namespace {

class Notifications : public test::Replies {
protected:
    // The 90 is a delay in seconds, which comes back as a fire time 90,000 ms ahead. The default
    // interval of 0 means no repetition.
    void registerOne(const QString& code, int intervalSeconds = 0) {
        receive(GC_REGISTER_LOCAL_NOTIFICATION, 90, intervalSeconds, "body", "title", code, "data", 5);
    }
    static std::optional<Notification> scheduled(const QString& code) { return NotificationCenter().scheduled(code); }

    test::TemporaryDevice device{DeviceKind::Ios};
    APNS_IOS& push = APNS_IOS::getInstance();
};

TEST_F(Notifications, AreScheduledAndCancelledByTheServer) {
    for (const char* code : {"vim", "raid", "arena"})
        registerOne(code);
    const Notification vim = scheduled("vim").value();
    EXPECT_EQ(QStringList({vim.title, vim.body, vim.actionData}), QStringList({"title", "body", "data"}));
    // This is an exact match, so the clock must not move between scheduling and this line.
    EXPECT_EQ(vim.fireTime, Clock::wallTime() + 90'000);

    receive(GC_CANCEL_LOCAL_NOTIFICATION, "vim");
    EXPECT_FALSE(scheduled("vim"));
    EXPECT_TRUE(scheduled("raid"));
    receive(GC_CANCEL_ALL_NOTIFICATION);
    EXPECT_FALSE(scheduled("raid") || scheduled("arena"));
}

TEST_F(Notifications, RepeatAtTheNextLargerCalendarUnit) {
    using enum Notification::Repeat;
    // An interval is rounded up to the first unit long enough for it. Quarter covers 900 seconds,
    // so 61 and 900 both give Quarter while 901 moves on to Hour. Anything past the 2,592,000
    // seconds of Month gives Year, and zero or a negative number gives None.
    const std::pair<int, Notification::Repeat> cases[] = {
        {-1, None},  {0, None},     {1, Second},     {60, Minute},       {61, Quarter},    {900, Quarter},
        {901, Hour}, {86'400, Day}, {604'800, Week}, {2'592'000, Month}, {2'592'001, Year}};
    for (const auto& [seconds, unit] : cases) {
        registerOne("code", seconds);
        EXPECT_EQ(scheduled("code")->repeat, unit) << seconds;
    }
}

TEST_F(Notifications, OfTheSettingsFileReplaceTheOthers) {
    registerOne("old");
    // The fraction of the delay is dropped, so 10.9 becomes 10,000 ms. An interval far outside the
    // range of int still leaves the entry scheduled.
    IOSSettingsModelLocator::getInstance().parseSettingsXML(Xml::parse(R"(<settings><apnsList deleteAll="1">
        <apns messageKey="daily" fireDate="10.9" repeatInterval="1e30" alertAction="title"/></apnsList></settings>)"));
    NotificationExtension::addDefaultApns();

    EXPECT_FALSE(scheduled("old"));
    EXPECT_EQ(scheduled("daily").value().fireTime, Clock::wallTime() + 10'000);
    EXPECT_EQ(scheduled("daily")->title, "title");
}

TEST_F(Notifications, DoNothingOnADesktop) {
    const test::TemporaryDevice desktop;
    registerOne("vim");
    NotificationExtension::setApplicationBadgeNumber(3);
    push.aps_ios();
    push.getTokenId();
    MainLoop::settle();

    EXPECT_FALSE(scheduled("vim"));
    EXPECT_EQ(NotificationExtension::applicationBadgeNumber(), 0);
    EXPECT_EQ(http.count(), 0u);
}

TEST_F(Notifications, ThePushTokenIsSentAfterEveryRoleList) {
    push.aps_ios();
    receive(GC_ROLE_LIST, 0);
    receive(GC_ROLE_LIST, 0);
    MainLoop::settle();

    // Without a token the count below would prove nothing.
    ASSERT_FALSE(push.tokenId.isEmpty());
    int tokensSent = 0;
    // Only the end of a body is compared, because the session header comes before the message.
    for (std::size_t index = 0; index < http.count(); ++index)
        tokensSent += http.request(index).body.endsWith(encodeBody(CG_SAVE_DEVICE_TOKEN, push.tokenId));
    EXPECT_EQ(tokensSent, 2);
}

TEST_F(Notifications, AnOpenedPushOpensItsLinkAtOnceAndItsViewOnRequest) {
    QList<int> shown;
    push.showView = {unowned, [&](int view) { shown << view; }};
    push.inovke();
    const auto invoke = [](const QString& reason, const QJsonArray& arguments) {
        Lifecycle::getInstance().dispatchEvent(InvokeEvent(reason, arguments));
    };

    invoke("notification", {QJsonObject{{"intoInterface", "2"}, {"buttonFunc", "3"}}});
    invoke("notification", {QJsonObject{{"intoInterface", "9"}, {"buttonFunc", "1"}}});
    invoke("notification", {});
    invoke("standard", {QJsonObject{{"intoInterface", "1"}, {"buttonFunc", "2"}}});
    ASSERT_EQ(device.openedLinks.size(), 1);
    EXPECT_TRUE(device.openedLinks[0].startsWith("itms-apps://store.example/WebObjects/"));

    // Two calls show one view in total, so a view that has been shown is not shown again.
    push.changeView();
    push.changeView();
    EXPECT_EQ(shown, QList<int>{ViewType::INFO});
}

} // namespace
} // namespace brisko
