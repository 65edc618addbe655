/*
 * Signs a player in against a sandbox server over a real socket, once with compression and once
 * without. The settings come first, as they tell the client where and how to connect; login and
 * scene entry follow, each settled before the next step, and the player model is then checked
 * against the server's role.
 */
#include "app/LoginMessageController.h"
#include "framework/log/Logger.h"
#include "framework/net/HTTPService.h"
#include "model/config/IOSGameConfig.h"
#include "model/config/IOSSettingsModelLocator.h"
#include "model/player/PlayerModelLocator.h"
#include "net/PlayerMessages.h"
#include "platform/io/Xml.h"
#include "platform/time/MainLoop.h"
#include "tests/support/sandbox/BareClient.h"
#include "tests/support/sandbox/TestSandbox.h"

#include <gtest/gtest.h>

namespace brisko {
namespace {

/// The parameter is the operator's compression switch.
using SignIn = testing::TestWithParam<bool>;

TEST_P(SignIn, FillsTheModelsOverARealSocket) {
    // Static because the monitor stays installed after the test body ends and must not refer to a
    // dead local.
    static QString log;
    Logger::monitor = [](Logger::Level, const QString& line) { log += line; };
    test::TestSandbox server({.compress = GetParam()});
    server.addPlayer("drake", "德雷克");
    server.replace(CG_UP_LEVEL, [](sandbox::Call& call) { call.role().gold += 5; });

    auto& settings = IOSSettingsModelLocator::getInstance();
    // BareClient is already bound to the server, so the host is cut out and just the path remains.
    const QString settingsPath = IOSGameConfig::ios_ServerList_path().remove(server.host()) + "/settings.xml";
    settings.parseSettingsXML(Xml::parse(test::BareClient(server).get(settingsPath).body));
    settings.isChangeServer();
    ASSERT_EQ(settings.compress(), GetParam());
    LoginMessageController().initialized();

    CG_PUBLIC_PLAYER_LOGIN("drake", test::TestSandbox::password, "iphone", "6.1", "device", "zh_CN", "1.0.1");
    MainLoop::settle();
    CG_ENTER_SCENE();
    MainLoop::settle();

    const auto& player = PlayerModelLocator::getInstance();
    ASSERT_TRUE(player.hasEnterSceneSuccess);
    EXPECT_EQ(player.userInfo->roleName.get(), "德雷克");
    // The test itself sends no such request; the client must send it by itself, and once.
    EXPECT_EQ(server.received(CG_PLAYER_QUERY_ACCOUNT).size(), 1u);
    EXPECT_FALSE(log.contains(test::TestSandbox::password));

    // A batch goes out plain either way, and its reply is read like any other.
    CG_UP_LEVEL_CACHE();
    // Both calls wait in the batch until flush, and the replaced handler adds 5 gold for each,
    // hence the 10 below.
    CG_UP_LEVEL_CACHE();
    HTTPService::getInstance().flush();
    MainLoop::settle();
    EXPECT_EQ(player.userInfo->gold.get(), sandbox::Role().gold + 10);
}

INSTANTIATE_TEST_SUITE_P(Compression, SignIn, testing::Bool());

} // namespace
} // namespace brisko
