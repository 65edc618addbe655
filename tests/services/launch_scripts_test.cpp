#include "model/config/IOSSettingsModelLocator.h"
#include "platform/core/Diagnostics.h"
#include "platform/io/File.h"
#include "platform/io/Xml.h"
#include "platform/time/MainLoop.h"
#include "services/ResourcePath.h"
#include "services/script/LuaManager.h"
#include "tests/support/Packages.h"
#include "tests/support/TemporaryDevice.h"
#include "tests/support/sandbox/BareClient.h"
#include "tests/support/sandbox/TestSandbox.h"

#include <gtest/gtest.h>

namespace brisko {
namespace {

class LaunchScripts : public testing::Test, public Object {
protected:
    LaunchScripts() {
        setDebugConsole({this, [this](const QString& line) { console << line; }});
    }

    int errors() const { return static_cast<int>(console.filter("LuaMananger.doLua").size()); }
    QStringList printed() const { return console.filter("Fair winds"); }

    QStringList console;
};

TEST_F(LaunchScripts, RunOnceInLaunchOrderWhateverFailsBetweenThem) {
    const std::vector<QByteArray> listed = {"word = 'Fair'", "error('aground')", "print(word .. ' winds')"};
    const test::TemporaryDevice device;
    device.addToBundle("resource/digests.txt", test::digestListOf(listed));

    LuaManager::addLaunchLua(listed[2], 7);
    LuaManager::addLaunchLua("word = 'Unlisted'", 3);
    LuaManager::addLaunchLua("", 2);
    LuaManager::addLaunchLua(listed[1], 1);
    LuaManager::addLaunchLua(listed[0], 0);
    LuaManager::doLaunchLuas();
    LuaManager::doLaunchLuas();

    EXPECT_EQ(printed(), QStringList{"Fair winds"});
    EXPECT_EQ(errors(), 2);
}

/// The sample scripts, as the sandbox's settings file names them: a file, then an inline text that calls into it.
class SampleScripts : public LaunchScripts {
protected:
    SampleScripts() {
        auto& settings = IOSSettingsModelLocator::getInstance();
        settings.parseSettingsXML(
            Xml::parse(test::BareClient(server).get("/ios/kivara/kivara/zh_CN/settings.xml").body));
        const QStringList items = settings.currentAppLuaVersionInfo().at(0).launchLua.split(',');
        path = ResourcePath::getLuaPath(items[0]);
        inlineText = items[1];
    }

    static void collect(const auto& item, const Content& content) {
        LuaManager::addLaunchLua(QString::fromUtf8(content.bytes), item.index);
    }
    void startWithDownload() {
        LuaManager::addLaunchLua(inlineText, 1);
        LuaManager::downloadFile({path, path, &collect<DownloadItem>}, &LuaManager::doLaunchLuas);
        MainLoop::settle();
    }
    void startFromStorage() {
        LuaManager::addLaunchLua(inlineText, 1);
        LuaManager::loadLocalFile({{.url = path}}, {&collect<StorageItem>, &LuaManager::doLaunchLuas});
        MainLoop::settle();
    }

    test::TestSandbox server;
    QString path;
    QString inlineText;
};

TEST_F(SampleScripts, AreDownloadedOnceAndThenReadFromStorage) {
    startWithDownload();
    server.clearJournal();
    startFromStorage();

    EXPECT_EQ(printed(), QStringList(2, "Fair winds, captain!"));
    EXPECT_EQ(errors(), 0);
    EXPECT_EQ(server.journal().paths, QStringList{});
}

TEST_F(SampleScripts, DoNotRunWhenTheirDownloadFailsOrTheyWereTamperedWith) {
    const QByteArray forged = "function greet() print('Fair winds from a pirate') end";
    server.edit([&](sandbox::World& world) { world.switches.failingPaths = {'/' + path}; });
    startWithDownload();
    server.edit([&](sandbox::World& world) { world.switches = {.replacedPaths = {{'/' + path, forged}}}; });
    startWithDownload();
    EXPECT_FALSE(File::inStorage(path).exists());

    ASSERT_EQ(File::inStorage(path).write(forged), std::nullopt);
    startFromStorage();
    EXPECT_EQ(printed(), QStringList{});

    server.edit([](sandbox::World& world) { world.switches = {}; });
    startWithDownload();
    EXPECT_EQ(printed(), QStringList{"Fair winds, captain!"});
}

} // namespace
} // namespace brisko
