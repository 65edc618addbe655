/*
 * Checks how the names of pictures, sounds, libraries and scripts become addresses, and whether an
 * address leads to the cache, the bundle or the operator's server. The services are used through
 * static functions, so the tests steer them with shared settings such as the art set, the resource
 * mode and the version tables, while the temporary device supplies the folders underneath. The
 * last two tests follow the version tables from decoding through comparison to storage.
 */
#include "framework/load/ResourceMode.h"
#include "framework/load/ResourcePathMap.h"
#include "model/config/GameConfig.h"
#include "model/config/IOSSettingsModelLocator.h"
#include "platform/core/Watchable.h"
#include "platform/io/File.h"
#include "platform/io/Folders.h"
#include "platform/time/MainLoop.h"
#include "services/ResourcePath.h"
#include "services/cache/FileManager.h"
#include "services/cache/ResourceUpdater.h"
#include "services/download/ImageFileManager.h"
#include "tests/support/Packages.h"
#include "tests/support/TemporaryDevice.h"
#include "tests/support/Warnings.h"
#include "tests/support/sandbox/TestSandbox.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace brisko {
namespace {

using Cache = mobile::FileManager;
using VersionTable = ResourceUpdater::VersionTable;

class ResourcePathTest : public testing::Test {
protected:
    test::TemporaryDevice device;
};

TEST_F(ResourcePathTest, PicturesFollowTheArtSetAndMissingOnesHaveStandIns) {
    EXPECT_EQ(ResourcePath::getBigCard(Watchable<int>(1001)), "resource/cartoon/card/big/1001.jpg");
    // Swaps the art set's folder, "cartoon" until now, in the card and item paths built
    // afterwards. Ships lie under "public" and do not follow it.
    ResourcePath::updateResource("ink/");
    EXPECT_EQ(ResourcePath::getSmallCard(Watchable<QString>("7a")), "resource/ink/card/small/7a.png");

    // Only item 7 is in the bundle, so item 8 gets 0.png. Ship 5 gets 1001 in the same way and
    // keeps its second number, 2.
    device.addToBundle("resource/ink/item/7.png", "x");
    EXPECT_EQ(ResourcePath::getItemPath(7), "resource/ink/item/7.png");
    EXPECT_EQ(ResourcePath::getItemPath(8), "resource/ink/item/0.png");
    EXPECT_EQ(ResourcePath::getBattleShipPath(5, 2), "resource/public/battle/ship_ios/1001_2.jpg");
}

TEST_F(ResourcePathTest, TheDescramblingModeNamesPicturesByDigestButNotLibraries) {
    ResourceMode::mode = ResourceMode::ENCRYPT;
    const QString named = "90/900150983cd24fb0d6963f7d28e17f72"; // The MD5 of "abc".
    EXPECT_EQ(ResourcePath::parsePath("abc"), "resource/" + named);
    EXPECT_EQ(ResourcePathMap::getPath("resource/" + named), "abc");

    GameConfig::resource_url = "http://art.example/";
    ResourcePath::init();
    // Version 3 of "abc" turns up as "?v=3". Passing true puts "1.0.1/" in place of "resource/"
    // and leaves the version off.
    ResourcePath::versions = {{"abc", "3"}, {"resource/lua/a", "0"}};
    EXPECT_EQ(ResourcePath::parsePath("abc"), "http://art.example/resource/" + named + "?v=3");
    EXPECT_EQ(ResourcePath::parsePath("abc", true), "http://art.example/1.0.1/" + named);
    // Scripts and art libraries keep their readable bundle paths although the mode and the web
    // address are set.
    EXPECT_EQ(ResourcePath::getLuaPath("a.lua"), "resource/lua/a.lua");
    EXPECT_EQ(ResourcePath::getAssetsArtLibPath("gameAssets"), "resource/public/assets/gameAssets.artLib");
}

TEST_F(ResourcePathTest, ACachedCopyWinsOverTheBundle) {
    const QString path = "resource/cartoon/card/big/1.jpg";
    device.addToBundle(path, "bundled");
    ASSERT_TRUE(Cache::saveCacheFile(path, "cached"));
    const QString address = ResourcePath::getBigCard(1);
    EXPECT_EQ(address, Folders::current().cache + '/' + path);
    EXPECT_EQ(ResourcePathMap::getPath(address), path);
    EXPECT_EQ(Cache::getLocalFile(path)->read(), "cached");
}

TEST_F(ResourcePathTest, ANameThatLeavesItsFolderIsRefusedAndReachesNothing) {
    const test::Warnings warnings;
    test::TestSandbox operator_;
    IOSSettingsModelLocator::getInstance().operator_ = share(OperatorInfo{.resourceUrl = operator_.host() + '/'});
    // The path functions run while this table is built, so the warnings must be listened for and
    // the operator's address set before it.
    const std::pair<QString, QString> refused[] = {
        // The address, and the file that its path leads to in the bundle and at the operator.
        {ResourcePath::getSmallCard("a/../../../../../tmp/x"), "tmp/x.png"},
        {ResourcePath::getBigCard("/tmp/x"), "resource/cartoon/card/big/tmp/x.jpg"},
        {ResourcePath::getSoundPath("../x.mp3"), "resource/public/x.mp3"},
        {ResourcePath::getAssetsArtLibPath("../../lua/a"), "resource/lua/a.artLib"},
        {ResourcePath::getBattleAnim(".."), "resource/public/battlt.clip"},
        {ResourcePath::getLuaPath("../../x.lua"), "x.lua"},
        // A web address decodes these into "..".
        {ResourcePath::getSmallCard(QString("%2e%2e/").repeated(6) + "tmp/x"), "tmp/x.png"},
        {ResourcePath::getBigBagItemPath(".%2E/%2E./x"), "resource/cartoon/x.jpg"},
        {ResourcePath::getSoundPath("%2E%2e/x.mp3"), "resource/public/x.mp3"},
        {ResourcePath::getAssetsArtLibPath("a/%2e%2e/%2e%2e/%2e%2e/lua/a"), "resource/lua/a.artLib"},
        {ResourcePath::getBattleAnim("%2e./%2e%2E/x"), "resource/public/x.clip"},
        {ResourcePath::getLuaPath("%2e%2e/%2e%2e/x.lua"), "x.lua"},
    };
    // A real picture, planted at both places, would be delivered and stored if a refused name
    // still led there.
    const QByteArray planted = test::pictureFile(1, 1);
    const Ref<ImageFileManager> downloader = make<ImageFileManager>();
    int delivered = 0;
    for (const auto& [address, reached] : refused) {
        device.addToBundle(reached, planted);
        operator_.edit([&](sandbox::World& world) { world.switches.replacedPaths['/' + reached] = planted; });
        EXPECT_FALSE(File::at(address).exists()) << reached.toStdString();
        // As a picture that is missing is fetched.
        const QString path = ResourcePathMap::getPath(address);
        downloader->addQueue({path, path, {downloader, [&] { ++delivered; }}});
        MainLoop::settle();
    }
    EXPECT_EQ(operator_.journal().paths, QStringList());
    EXPECT_TRUE(QDir(Folders::current().storage).isEmpty());
    EXPECT_EQ(delivered, 0);
    EXPECT_EQ(warnings.lines.filter("leads out of its folder").size(), std::size(refused));
    // Two dots inside a longer name are no step up.
    EXPECT_EQ(ResourcePath::getSoundPath("a..b/..c.mp3"), "resource/public/sound/a..b/..c.mp3");
    // Decoded once, these are ".", "..." and "%2e%2e", none of which is "..", so the name passes
    // unchanged.
    EXPECT_EQ(ResourcePath::getSoundPath("%2e/%2e%2e%2e/%252e%252e"), "resource/public/sound/%2e/%2e%2e%2e/%252e%252e");
}

TEST_F(ResourcePathTest, TheCacheReachesNothingOutsideItsFolder) {
    const QString outside = device.path() + "/outside";
    EXPECT_FALSE(Cache::saveCacheFile("http://host/../../../outside", "x"));
    EXPECT_FALSE(Cache::saveFile(outside, "x"));
    EXPECT_FALSE(QFile::exists(outside));
    EXPECT_FALSE(Cache::readFile("/etc/passwd"));
    EXPECT_FALSE(Cache::isExistInLocal(QString("../").repeated(12) + "etc/passwd"));
}

TEST_F(ResourcePathTest, OutdatedPathsAreDirtyUntilMarkedAndABurstOfMarksIsWrittenOnce) {
    // Versions compare as numbers: b goes from 9 to 10 and is outdated, while d at 10 is ahead of
    // 9. As text, both would come out the other way round.
    ResourceUpdater::setLocalResourceConfig(VersionTable{{"a", "1"}, {"b", "9"}, {"d", "10"}});
    EXPECT_FALSE(ResourceUpdater::dirtyResourceMap());
    // The byte order mark stands in a literal of its own, as \xBF would otherwise take the
    // following "a" for another hex digit.
    ResourceUpdater::setRemoteResourceConfig(ResourceUpdater::decodeResourceConfig("\xEF\xBB\xBF"
                                                                                   "a,1\r\nb,10\r\nc,1\r\nd,9",
                                                                                   false));
    EXPECT_EQ(ResourceUpdater::dirtyResourceMap(), (VersionTable{{"b", "10"}, {"c", "1"}}));

    ResourceUpdater::setResourceLatest("b");
    EXPECT_FALSE(ResourceUpdater::isDirty("b"));
    MainLoop::advance(1500);
    // The second mark restarts the wait of 2000 ms. The first alone would have been written at
    // 2000, but with another at 1500 there is still no file at 3499.
    ResourceUpdater::setResourceLatest("c");
    MainLoop::advance(1999);
    EXPECT_FALSE(Cache::isExistInCache("local_resConfig.bin"));
    MainLoop::advance(1);

    // Emptying the table in memory makes the next lines show what was stored.
    ResourceUpdater::setLocalResourceConfig(std::nullopt);
    ResourceUpdater::initLocalResourceConfig();
    EXPECT_EQ(ResourceUpdater::localResourceConfig(), (VersionTable{{"a", "1"}, {"b", "10"}, {"c", "1"}, {"d", "10"}}));
}

TEST_F(ResourcePathTest, AStoredTableReadsBackAsItWasLastWritten) {
    // All three go under version 7, so each must replace the one before. The empty table has to
    // come back as a table, not as the absence of one.
    for (const VersionTable& table : {VersionTable{{"图/a", "1"}}, VersionTable{{"b", "2"}}, VersionTable{}}) {
        ResourceUpdater::setRemoteResourceConfig(table);
        ResourceUpdater::saveRemoteResourceConfig("7");
        ResourceUpdater::setRemoteResourceConfig(std::nullopt);
        ResourceUpdater::initRemoteResourceConfig("7");
        EXPECT_EQ(ResourceUpdater::remoteResourceConfig(), table);
    }
    // Two bytes of length, 8 here, precede the text. Two bytes count up to 65535, too few for the
    // key of 70,000 letters below.
    EXPECT_EQ(ResourceUpdater::encodeResourceConfig({{"a", "1"}, {"b", "2"}}, false),
              QByteArray("\0\10a,1\r\nb,2", 10));
    EXPECT_FALSE(ResourceUpdater::encodeResourceConfig({{QString(70'000, 'a'), "1"}}));
    EXPECT_FALSE(ResourceUpdater::decodeResourceConfig("damaged"));
}

} // namespace
} // namespace brisko
