/*
 * Checks the services that stand between the game and its surroundings: digests, device detection,
 * stored records, links and usage reports. Fakes take the place of the device, the host page and
 * HTTP, and record what reaches them, so a test can count calls as well as compare results. The
 * services are reached through static names, so what one step stores or sets, such as the page's
 * answer, still holds in the next.
 */
#include "framework/managers/CookieManager.h"
#include "framework/managers/ReportManager.h"
#include "framework/utils/BitUtil.h"
#include "framework/utils/JsUtils.h"
#include "framework/utils/MD5.h"
#include "framework/utils/VrellRuntimeDetecter.h"
#include "tests/support/FakePage.h"
#include "tests/support/HeldHttp.h"
#include "tests/support/TemporaryDevice.h"

#include <gmock/gmock.h>

namespace brisko {
namespace {

using test::FakePage;

TEST(MD5, DigestsTheLowByteOfEachCodeUnit) {
    EXPECT_EQ(MD5::hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // The letters are U+0161, U+0162 and U+0163; their low bytes 61, 62 and 63 spell "abc".
    EXPECT_EQ(MD5::hash("šŢţ"), MD5::hash("abc"));
    // Bytes are written lowest first unless the flag is set, and a zero byte still takes two
    // digits: 00 56 34 12.
    EXPECT_EQ(BitUtil::toHex(0x12345600), "00563412");
    EXPECT_EQ(BitUtil::toHex(0x12345678, true), "12345678");
}

TEST(Runtime, EachDeviceKindIsDetectedAsItselfOnly) {
    using namespace VrellRuntimeDetecter;
    for (const DeviceKind kind : {DeviceKind::Desktop, DeviceKind::Ios, DeviceKind::Android}) {
        const test::TemporaryDevice device(kind);
        EXPECT_EQ(isIOS(), kind == DeviceKind::Ios);
        EXPECT_EQ(isAndroid(), kind == DeviceKind::Android);
        EXPECT_EQ(isMobile(), kind != DeviceKind::Desktop);
        EXPECT_EQ(isARM(), isMobile());
        EXPECT_TRUE(isZeph());
    }
}

TEST(CookieManager, ARecordIsReplacedWholeAndExistsWhileItHasAField) {
    EXPECT_FALSE(CookieManager::find("store"));
    CookieManager::sync("store", {{"old", 1}});
    CookieManager::sync("store", {{"autoLogin", false}});
    EXPECT_EQ(CookieManager::find("store"), (QJsonObject{{"autoLogin", false}}));
    CookieManager::remove("store");
    EXPECT_FALSE(CookieManager::isExsitAlready("store"));
    // Storing an empty record is not enough to make it exist.
    CookieManager::sync("store", {});
    EXPECT_FALSE(CookieManager::isExsitAlready("store"));
}

TEST(JsUtils, PrefersTheHostPageToTheBrowser) {
    test::TemporaryDevice device;
    JsUtils::openURL("http://a.example/");
    FakePage& page = FakePage::install();
    JsUtils::openURL("http://b.example/");
    EXPECT_EQ(device.openedLinks, QStringList{"http://a.example/"});
    EXPECT_EQ(page.calls, QStringList{"openWin(http://b.example/)"});

    // The slash in the query must not be mistaken for the end of the path: the address is cut at
    // the question mark and closed with a slash.
    page.answer = "http://host.example/game?from=a/b";
    EXPECT_EQ(JsUtils::getLocationURL(), "http://host.example/game/");
}

TEST(ReportManager, SendsNothingWithoutAHostPage) {
    const test::HeldHttp http;
    ReportManager::report(ReportManager::LOGIN);
    ReportManager::reportFailed("a.jpg");
    EXPECT_EQ(http.count(), 0u);
}

TEST(ReportManager, AsksThePageUntilItAnswersAndThenReports) {
    const test::HeldHttp http;
    FakePage& page = FakePage::install();
    ReportManager::report(ReportManager::LOGIN);
    // The first report got no answer, so the next one asks again. From then on the answer is kept,
    // hence two calls for three reports.
    page.answer =
        QJsonObject{{"host", "http://b"}, {"domain", "d"}, {"resourceHost", "http://r"}, {"pname", ""}, {"f", "fv"}};
    // Sends nothing although the page could answer by now: the four requests below are two beacons
    // and two later failures.
    ReportManager::reportFailed("before any beacon");
    ReportManager::report(ReportManager::loadBegin, 1);
    ReportManager::report(ReportManager::LOGIN);
    EXPECT_EQ(page.calls.size(), 2);

    ReportManager::reportFailed("a b/c.jpg");
    // A provider that returns no name holds the failure back, whereas having no provider at all
    // reports 0 in its place.
    ReportManager::playerName = [] { return std::nullopt; };
    ReportManager::reportFailed("before there is a player");
    ReportManager::playerName = [] { return "Drake,#1"; };
    ReportManager::reportFailed("c.jpg");

    ASSERT_EQ(http.count(), 4u);
    EXPECT_EQ(http.request(0).url, "http://b?0|fv|2400|0|1|d");
    EXPECT_EQ(http.request(1).url, "http://b?0|fv|3050|0|0|d");
    EXPECT_THAT(http.request(2).url.toStdString(),
                testing::MatchesRegex(R"(http://r\?1001,0,d,[0-9]{1,3},a%20b/c.jpg)"));
    // Commas separate the fields, so one inside a name has to be escaped.
    EXPECT_TRUE(http.request(3).url.startsWith("http://r?1001,Drake%2C%231,d,"));
}

} // namespace
} // namespace brisko
