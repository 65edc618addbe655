/*
 * Feeds short XML fragments to the configuration and settings parsers and checks what they leave
 * behind. The settings model, Global and GameConfig outlive a single parse, so several tests parse
 * repeatedly to show which values a later document resets and which it keeps. The server address
 * depends on an order: configuration first, then the HTTP service, then the model's choice.
 */
#include "framework/managers/LocaleManager.h"
#include "framework/net/HTTPService.h"
#include "model/config/GameConfig.h"
#include "model/config/IOSAccountModelLocator.h"
#include "model/config/IOSSettingsModelLocator.h"
#include "model/weibo/Global.h"
#include "platform/io/Xml.h"
#include "tests/support/TemporaryDevice.h"

#include <gtest/gtest.h>

namespace brisko {
namespace {

Xml document(const QByteArray& children) {
    return Xml::parse("<root>" + children + "</root>");
}

struct Settings : testing::Test {
    void parse(const QByteArray& children) { model.parseSettingsXML(document(children)); }

    // Replays the login order. The configured address goes back into the HTTP service on each
    // call, so what isChangeServer leaves there does not stem from an earlier call.
    QString addressAtLogin(const QByteArray& config = "") {
        GameConfig::parse(document("<uri>config</uri>" + config));
        HTTPService::getInstance().setURI(GameConfig::uri);
        model.isChangeServer();
        return HTTPService::getInstance().URI();
    }

    test::TemporaryDevice device;
    IOSSettingsModelLocator& model = IOSSettingsModelLocator::getInstance();
};

// Repeated elements show who wins: the second apnsList replaces the first, so "lost" disappears,
// and of two weibo entries with app_name "w" the later gives the name. A width of "3.5" is cut to
// 3, while fireDate keeps its fraction.
TEST_F(Settings, AFullFileFillsTheModel) {
    parse(R"(<serverclose state="true" text="closed"/> <compress>true</compress>
        <operator name="op" mustUpdate="0" isOpen="false" registerURL="reg"><icon src="i" width="3.5"/></operator>
        <accounts><account id="a" type="2" authURL="auth"><icon height="4"/></account></accounts>
        <fvalue>7</fvalue> <spread spreadOffen="2"/>
        <weibo game_id="g"><x app_name="w" weiboname="old"/><y app_name="w" weiboname="new"/></weibo>
        <apnsList><apns messageKey="lost"/></apnsList>
        <apnsList deleteAll="0"><apns messageKey="k" fireDate="1.5"/></apnsList>
        <applua><version versionID="1.0.1" launchLua="a,b"/></applua> <applua><version/></applua>)");

    EXPECT_TRUE(model.serverclose() && model.compress() && model.spreadOff());
    EXPECT_EQ(model.servercloseTXT(), "closed");
    EXPECT_FALSE(model.operator_->mustUpdate);
    EXPECT_TRUE(model.operator_->isOpen && model.operator_->quikeLoginOffen) << "only \"0\" switches these off";
    EXPECT_EQ(model.operator_->icon.width, 3);
    EXPECT_EQ(model.supportedAccounts->getItemAt(0)->authURL, "auth");
    EXPECT_EQ(model.fValue.get(), "7");
    EXPECT_EQ(model.registUrl.get(), "reg");
    EXPECT_EQ(Global::m_weiboDic.at("w").weiboName, "new");
    EXPECT_FALSE(model.apns().deleteAll);
    ASSERT_EQ(model.apns().list.size(), 1u);
    EXPECT_EQ(model.apns().list[0].fireDate, 1.5);
    ASSERT_EQ(model.currentAppLuaVersionInfo().size(), 1u);
    EXPECT_EQ(model.currentAppLuaVersionInfo()[0].launchLua, "a,b");

    // An empty Xml leaves compress as it was, whereas the next document turns off switches it does
    // not mention, such as serverclose. Its "TRUE" is not "true" and counts as off.
    model.parseSettingsXML({});
    EXPECT_TRUE(model.compress());

    parse(R"(<compress>TRUE</compress> <spread spreadOffen="x"/>)");
    EXPECT_FALSE(model.serverclose() || model.compress() || model.spreadOff() || model.apns().deleteAll);
    EXPECT_EQ(Global::g_id, "");
    EXPECT_EQ(Global::m_weiboDic.size(), 1u);
}

TEST_F(Settings, TheHighestRankingAddressWins) {
    EXPECT_EQ(addressAtLogin(), "config");
    parse(R"(<server url="direct"/>)");
    EXPECT_EQ(addressAtLogin(), "config");

    const QByteArray servers = R"(<server url="direct" isuse="true"/><currentTestServer testServerUrl="test"/>)";
    // Neither document may match: the blank spoils the version here, and "TRUE" spoils the flag in
    // the next. A match here would still show, because a check address outlives later documents,
    // as the block below expects.
    parse(servers + R"(<currentCheckState isCheck="true" checkVersion="0.9, 1.0.1" checkServerUrl="review"/>)");
    parse(servers + R"(<currentCheckState isCheck="TRUE" checkVersion="1.0.1" checkServerUrl="review"/>)");
    EXPECT_EQ(addressAtLogin(), "direct");

    parse(R"(<currentCheckState isCheck="true" checkVersion="0.9,1.0.1" checkServerUrl="review"/>)");
    parse(servers);
    EXPECT_EQ(addressAtLogin(), "review");
    model.setTestState(true);
    EXPECT_EQ(addressAtLogin(), "test");
    EXPECT_EQ(addressAtLogin("<teststate>true</teststate>"), "config");
    EXPECT_EQ(addressAtLogin(), "config") << "a later parse does not end test mode";
}

// Two lines, even with CRLF ends, replace fvalue and the operator's address. A third line makes
// the file count for nothing.
TEST_F(Settings, AChannelFileOfTwoLinesReplacesTheOperatorsValues) {
    const QByteArray file = R"(<operator registerURL="operator"/><fvalue>1</fvalue>)";
    device.addToBundle("fvalue.txt", "2\r\nchannel\r\n");
    parse(file);
    EXPECT_EQ(model.fValue.get(), "2");
    EXPECT_EQ(model.registUrl.get(), "channel");
    EXPECT_EQ(model.operator_->registerURL, "channel");

    device.addToBundle("fvalue.txt", "2\nchannel\nmore");
    parse(file);
    EXPECT_EQ(model.fValue.get(), "1");
    EXPECT_EQ(model.operator_->registerURL, "operator");
}

// Within the matching app, version 1.0.1 overrides zh_TW with en_US. It has no name of its own, so
// the app's "yes" stays.
TEST_F(Settings, TheAppListGivesTheRunningVersionOverItsApp) {
    model.parseAppList(document(R"(<app bundleID="other" name="no"/>
        <app bundleID="com.vask.game.brisko" name="yes" defaultLocal="zh_TW">
            <version versionId="0.9" defaultLocal="de_DE"/><version versionId="1.0.1" defaultLocal="en_US"/>
        </app>)"));

    EXPECT_EQ(model.currentAppVersionInfo().at("name"), "yes");
    EXPECT_EQ(framework::LocaleManager::local, "en_US");
    EXPECT_EQ(IOSGameConfig::ios_fontSize(1), 16);
}

TEST_F(Settings, TheServerListKeepsItsOrderAndPassesOverOtherElements) {
    const auto servers = model.parseServers(
        document(R"(<server url="a" serverNew="1"/><note/><server url="b" serverNew="false" serverState="2"/>)"));

    ASSERT_EQ(servers.size(), 2u);
    EXPECT_TRUE(servers[0].serverNew && !servers[1].serverNew);
    EXPECT_EQ(servers[1].url, "b");
    EXPECT_EQ(servers[1].serverState, 2);
}

TEST_F(Settings, SamplingFollowsItsProbability) {
    for (const double probability : {-1.0, 0.0, 0.25, 1.0}) {
        int hits = 0;
        for (int draw = 0; draw < 1000; ++draw)
            hits += model.isInScall(probability);
        // At 0.25 about 250 hits are due with a standard deviation near 14, so 50 leaves over
        // three deviations of room. The other probabilities must give exactly 0 or 1000.
        EXPECT_NEAR(hits, std::max(probability, 0.0) * 1000, probability == 0.25 ? 50 : 0);
    }
}

TEST(GameConfig, TheBuildsValuesHoldOverTheFile) {
    Descriptor::install({.id = "com.example.debug.game", .versionNumber = "2.5"});
    // The installed version 2.5 beats the 9 given here, and the language and resource_url are
    // dropped too. report_url is taken and gains a closing slash.
    GameConfig::parse(document(R"(<version>9</version><language>en_US</language><resource_url>r</resource_url>
                                  <report_url>http://r</report_url><auto_login>1</auto_login><debug>x</debug>)"));

    EXPECT_EQ(IOSGameConfig::ios_appBundleID(), "com.example");
    EXPECT_EQ(GameConfig::version(), "2.5");
    EXPECT_EQ(GameConfig::locale, "zh_CN");
    EXPECT_EQ(GameConfig::resource_url, "");
    EXPECT_EQ(GameConfig::report_url, "http://r/");
    EXPECT_EQ(GameConfig::auto_login, 1);
    EXPECT_EQ(GameConfig::debug, 0);
    EXPECT_EQ(GameConfig::ios, 0);

    const test::TemporaryDevice phone(DeviceKind::Ios);
    GameConfig::parse(document(""));
    EXPECT_EQ(GameConfig::ios, 1);
}

} // namespace
} // namespace brisko
