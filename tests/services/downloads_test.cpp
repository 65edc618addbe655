#include "framework/load/MiniQueueLoader.h"
#include "framework/load/ResourceManager.h"
#include "framework/load/ResourceMode.h"
#include "framework/load/XOR.h"
#include "model/config/GameConfig.h"
#include "model/config/IOSAccountModelLocator.h"
#include "model/config/IOSSettingsModelLocator.h"
#include "platform/io/Folders.h"
#include "platform/io/WholeFile.h"
#include "platform/time/MainLoop.h"
#include "services/ResourcePath.h"
#include "services/cache/CacheHook.h"
#include "services/cache/FileManager.h"
#include "services/download/AutoFileManager.h"
#include "services/download/FileManager.h"
#include "services/download/ImageFileManager.h"
#include "services/download/LocalFileManager.h"
#include "tests/support/HeldHttp.h"
#include "tests/support/Packages.h"
#include "tests/support/TemporaryDevice.h"
#include "tests/support/sandbox/TestSandbox.h"

#include <QDirIterator>
#include <QUrl>
#include <gtest/gtest.h>

namespace brisko {
namespace {

class DownloadsTest : public testing::Test, public Object {
protected:
    DownloadsTest() {
        setResourceUrl(sandbox.host() + '/');
        CacheHook::install();
    }

    static void setResourceUrl(const QString& url) {
        IOSSettingsModelLocator::getInstance().operator_ = share(OperatorInfo{.resourceUrl = url});
    }

    void host(const QString& path, const QByteArray& bytes) {
        sandbox.edit([&](sandbox::World& world) { world.switches.replacedPaths[path] = bytes; });
    }

    static void putInStorage(const QString& path, const QByteArray& bytes) {
        ASSERT_FALSE(File::inStorage(path).write(bytes));
    }

    static QStringList filesIn(const QString& folder) {
        QStringList files;
        for (QDirIterator file(folder, QDir::Files, QDirIterator::Subdirectories); file.hasNext();)
            files << QDir(folder).relativeFilePath(file.next());
        files.sort();
        return files;
    }

    static QString describe(const Content& content) { return content.picture() ? "picture" : content.bytes; }

    DownloadItem item(const QString& path) {
        return {path, path, {this, [this](const DownloadItem& done, const Content& content) {
                                 heard << done.toPath + ':' + describe(content);
                             }}};
    }

    void downloadAll(ImageFileManager* downloader, const QStringList& paths) {
        downloader->onAllCompleteFunc = {this, [this] { heard << "all"; }};
        for (const QString& path : paths)
            downloader->addQueue(item(path));
        MainLoop::settle();
    }

    bool loads(const QString& address) {
        bool loaded = false;
        ResourceManager::loadItem(address, {this, [&] { loaded = true; }});
        MainLoop::settle();
        return loaded;
    }

    test::TemporaryDevice device;
    test::TestSandbox sandbox;
    const QByteArray picture = test::pictureFile(3, 2);
    QStringList heard;
};

TEST_F(DownloadsTest, APictureIsDownloadedOnceAndFailuresLeaveNothingBehind) {
    host("/card/1.png", picture);
    host("/junk.png", "<html>Sign in to this network</html>");
    downloadAll(make<ImageFileManager>(), {"missing.png", "junk.png", "../escape.png", "card/1.png", "card/1.png"});
    downloadAll(make<ImageFileManager>(), {"card/1.png"});

    EXPECT_EQ(heard, (QStringList{"card/1.png:picture", "card/1.png:picture", "all", "card/1.png:picture", "all"}));
    EXPECT_EQ(sandbox.journal().paths, (QStringList{"/missing.png", "/junk.png", "/card/1.png"}));
    EXPECT_EQ(filesIn(Folders::current().storage), QStringList{"card/1.png"});
}

TEST_F(DownloadsTest, AFileIsFetchedUnderTheNameThatItIsKeptUnder) {
    const std::pair<QString, QString> names[] = {
        // The name, and where the server would look if the address were decoded before it is sent.
        {"card/%2e/1.png", "/card/1.png"},
        {"card/%2E%2e%2F1.png", "/card/../1.png"},
        {"card/%252e%252e/1.png", "/card/%2e%2e/1.png"},
        {"card/1.png?v=2", "/card/1.png"},
        {"card/#1.png", "/card/"},
        {"卡/舰 1.png", {}},
    };
    QStringList kept;
    QStringList fetched;
    for (const auto& [name, decoded] : names) {
        if (!decoded.isEmpty())
            host(decoded, test::pictureFile(5, 5));
        host('/' + name, picture);
        kept << name;
        fetched << '/' + name;
    }
    downloadAll(make<ImageFileManager>(), kept);

    EXPECT_EQ(sandbox.journal().paths, fetched);
    kept.sort();
    EXPECT_EQ(filesIn(Folders::current().storage), kept);
    for (const QString& name : kept)
        EXPECT_TRUE(File::inStorage(name).read() == picture) << name.toStdString();
}

TEST_F(DownloadsTest, AStoredCopyThatWentBadIsReplaced) {
    putInStorage("a.png", picture.left(40));
    host("/a.png", picture);
    downloadAll(make<ImageFileManager>(), {"a.png"});
    EXPECT_EQ(heard, (QStringList{"a.png:picture", "all"}));
    EXPECT_EQ(File::inStorage("a.png").read(), picture);
}

TEST_F(DownloadsTest, APictureThatCannotBeStoredIsStillDelivered) {
    putInStorage("card", "a file where the folder should be");
    host("/card/1.png", picture);
    downloadAll(make<ImageFileManager>(), {"card/1.png"});
    EXPECT_EQ(heard, (QStringList{"card/1.png:picture", "all"}));
}

TEST_F(DownloadsTest, OnlyListedScriptsAreKept) {
    device.addToBundle("resource/digests.txt", test::digestListOf({"print(1)"}));
    host("/good.lua", "print(1)");
    host("/forged.lua", "print(2)");
    const auto downloader = make<ImageFileManager>();
    downloader->isLoadLuaFile = true;
    downloadAll(downloader, {"forged.lua", "good.lua"});
    EXPECT_EQ(heard, (QStringList{"good.lua:print(1)", "all"}));
    EXPECT_EQ(filesIn(Folders::current().storage), QStringList{"good.lua"});
}

TEST_F(DownloadsTest, StoredFilesLoadInOrderAndBadOnesAreDeleted) {
    const QByteArray library = test::packageOf({{"a.png", picture}});
    device.addToBundle("resource/digests.txt", test::digestListOf({library}));
    putInStorage("a.png", picture);
    putInStorage("library", library);
    putInStorage("forged", test::packageOf({{"timeline.json", R"({"frames": 1})"}}));
    ASSERT_FALSE(writeWholeFile(Folders::current().storage + "/../outside.png", picture));

    QString progress;
    make<LocalFileManager>()->loadLocalFiles(
        {{"a.png"}, {"../outside.png"}, {"library"}, {"forged"}, {"a.png"}},
        {.onItemComplete = {this, [&](const StorageItem&, const Content& content) { heard << describe(content); }},
         .onAllComplete = {this, [&] { progress += '|'; }},
         .onProgress = {this, [&](int, int begun) { progress += QString::number(begun); }},
         .onItemFailed = {this, [&](const StorageItem&, const QString& message) { heard << message; }}});
    MainLoop::settle();

    EXPECT_EQ(heard, (QStringList{"picture", "File not exists", "The file is neither a picture nor a clip",
                                  "The file failed the integrity check", "picture"}));
    EXPECT_EQ(progress, "12345|5");
    EXPECT_EQ(filesIn(Folders::current().storage), (QStringList{"a.png", "library"}));
}

TEST_F(DownloadsTest, TheSilentDownloaderAsksForEachMissingFileOnceAndOnlyWhenAllowed) {
    host("/a", "fetched");
    putInStorage("stored", "kept");
    const auto downloader = make<AutoFileManager>();
    for (const char* path : {"missing", "stored", "a", "missing", "../escape"})
        downloader->addFile(item(path));
    MainLoop::settle();
    EXPECT_EQ(File::inStorage("a").read(), "fetched");
    EXPECT_FALSE(AutoFileManager::getPathValueInTwo("a"));

    IOSAccountModelLocator::getInstance().currentClientIsChecking = true;
    downloader->addFile(item("b"));
    MainLoop::settle();
    EXPECT_EQ(sandbox.journal().paths, (QStringList{"/missing", "/a"}));

    IOSAccountModelLocator::getInstance().currentClientIsChecking = false;
    setResourceUrl("");
    EXPECT_FALSE(FileManager::canDownload());
}

TEST_F(DownloadsTest, TheListDownloaderFillsTheCacheAndForgetsAnAbandonedQueue) {
    device.addToBundle("bundled", "x");
    host("/old", "x");
    host("/new", "x");
    const FileManager::Callbacks callbacks{
        .onItemComplete = {this, [&](const DownloadItem& done) { heard << done.toPath; }},
        .onAllComplete = {this, [&] { heard << "all"; }},
        .onItemFailed = {this, [&](const DownloadItem& failed) { heard << failed.toPath + " failed"; }}};
    const auto downloader = make<FileManager>();
    downloader->startQueue({item("old")}, callbacks);
    downloader->startQueue({item("bundled"), item("missing"), item("new")}, callbacks);
    MainLoop::settle();
    EXPECT_EQ(heard, (QStringList{"bundled", "missing failed", "new", "all"}));
    EXPECT_EQ(filesIn(Folders::current().cache), QStringList{"new"});
}

TEST_F(DownloadsTest, ADownloaderLivesAsLongAsItsRequestAndGoesWithIt) {
    test::HeldHttp http;
    const std::vector<std::function<Ref<DownloadQueue>()>> starts{
        [&] {
            const auto downloader = make<ImageFileManager>();
            downloader->addQueue(item("a.png"));
            downloader->addQueue(item("waiting.png"));
            return downloader;
        },
        [&] {
            const auto downloader = make<AutoFileManager>();
            downloader->addFile(item("a"));
            return downloader;
        },
        [&] {
            const auto downloader = make<FileManager>();
            downloader->startQueue({item("a")});
            return downloader;
        },
    };
    for (std::size_t index = 0; index < starts.size(); ++index) {
        const Weak<DownloadQueue> downloader = starts[index]();
        MainLoop::settle();
        ASSERT_EQ(http.count(), index + 1);
        EXPECT_TRUE(downloader) << index;
        http.drop(index);
        EXPECT_FALSE(downloader) << index;
    }
}

TEST_F(DownloadsTest, AScrambledRemotePictureIsCachedAsFetchedAndABadOneIsNot) {
    ResourceMode::mode = ResourceMode::ENCRYPT;
    GameConfig::resource_url = sandbox.host() + '/';
    ResourcePath::init();
    const QString address = ResourcePath::getSmallCard(7);
    const QString path = QUrl(address).path();

    host(path, "junk");
    EXPECT_FALSE(loads(address));
    EXPECT_EQ(filesIn(Folders::current().cache), QStringList());

    QByteArray scrambled = picture;
    host(path, XOR::decode(scrambled));
    EXPECT_TRUE(loads(ResourcePath::getSmallCard(7)));
    EXPECT_TRUE(loads(ResourcePath::getSmallCard(7)));
    EXPECT_EQ(sandbox.journal().paths.size(), 2);
    EXPECT_EQ(mobile::FileManager::readCacheFile(address), scrambled);
    EXPECT_EQ(filesIn(Folders::current().cache).size(), 1) << "a copy of the cached copy was cached";

    mobile::FileManager::saveCacheFile(address, "rotten");
    EXPECT_FALSE(loads(ResourcePath::getSmallCard(7)));
    EXPECT_TRUE(loads(ResourcePath::getSmallCard(7)));
}

TEST_F(DownloadsTest, NeitherSettingsNorBundledFilesNorForgedLibrariesStayInTheCache) {
    device.addToBundle("a.png", picture);
    host("/forged.artLib", test::packageOf({{"a.png", picture}}));
    const QueueList items{{.id = "settings", .url = sandbox.host() + "/ios/kivara/settings.xml", .requireBytes = true},
                          {.id = "bundled", .url = "a.png"},
                          {.id = "forged", .url = sandbox.host() + "/forged.artLib", .isCode = true}};
    make<MiniQueueLoader>()->startQueue(std::make_shared<QueueList>(items),
                                        {.onItemComplete = {this, [&](const QueueItem& done) { heard << done.id; }}});
    MainLoop::settle();
    EXPECT_EQ(heard, (QStringList{"settings", "bundled"}));
    EXPECT_EQ(filesIn(Folders::current().cache), QStringList());
}

} // namespace
} // namespace brisko
