#include "framework/load/MiniQueueLoader.h"
#include "framework/load/ResourceManager.h"
#include "framework/load/ResourceMode.h"
#include "platform/content/MovieClip.h"
#include "platform/content/PictureLibrary.h"
#include "platform/display/BitmapData.h"
#include "platform/io/WholeFile.h"
#include "platform/time/MainLoop.h"
#include "services/ResourcePath.h"
#include "tests/support/BuildFolders.h"
#include "tests/support/TemporaryDevice.h"
#include "tests/support/Warnings.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>

namespace brisko {
namespace {

constexpr char recipes[] = R"(
picture("resource/cartoon/card/small/7.png", 9, 9, rect(0, 0, 9, 9, "#00f"))
art("gameAssets/旗.png", 4, 4, rect(0, 0, 4, 4, "#0f0"))
art("mallAssets/offer.png", 5, 5, rect(0, 0, 5, 5, "#0f0"))
clip("bomb", { width = 40, height = 10, frames = 3, pictures = { ball = { 10, 10, rect(0, 0, 10, 10, "#f00") } },
    layers = { { "ball", { 1, x = 5, y = 5 }, { 3, x = 35 } } } })
)";

class PackedBundle : public testing::Test, public Object {
protected:
    static void pack(const QStringList& arguments) {
        ASSERT_EQ(QProcess::execute(QCoreApplication::applicationDirPath() + "/brisko-pack", arguments), 0);
    }

    std::map<QString, Content> load(QueueList items) {
        std::map<QString, Content> loaded;
        const auto keep = [&](const QueueItem& item, const Content& content) { loaded[item.id] = content; };
        make<MiniQueueLoader>()->startQueue(std::make_shared<QueueList>(items), {.onItemComplete = {this, keep}});
        MainLoop::settle();
        return loaded;
    }

    void expectSamplesLoadFrom(const QString& bundle) {
        const test::TemporaryDevice device(DeviceKind::Desktop, bundle);
        ResourceManager::loadItem(ResourcePath::getSmallCard(7), {}, true);
        auto loaded = load({{.id = "game", .url = ResourcePath::getAssetsArtLibPath("gameAssets"), .isCode = true},
                            {.id = "mall", .url = ResourcePath::getAssetsArtLibPath("mallAssets"), .encrypt = false},
                            {.id = "bomb", .url = ResourcePath::getBattleAnim("bomb"), .encrypt = false}});
        ASSERT_EQ(warnings.lines, QStringList());
        EXPECT_EQ(ResourceManager::getResource(ResourcePath::getSmallCard(7)).picture()->pixel(4, 4), 0xFF0000FF);
        EXPECT_EQ(loaded["game"].library->decode("旗.png")->width(), 4);
        EXPECT_EQ(loaded["mall"].library->decode("offer.png")->width(), 5);

        loaded["bomb"].clip()->gotoAndStop(2);
        BitmapData canvas(40, 10);
        canvas.draw(*loaded["bomb"].display);
        EXPECT_EQ(canvas.opaqueBounds(), QRect(15, 0, 10, 10));
    }

    test::Warnings warnings;
};

TEST_F(PackedBundle, LoadsInItsPlainAndInItsScrambledForm) {
    const QTemporaryDir work;
    ASSERT_FALSE(writeWholeFile(work.filePath("content/sample/art.lua"), recipes));
    pack({"build", work.filePath("content"), work.filePath("plain"), work.filePath("hosted"), work.filePath("cache")});
    pack({"scramble", work.filePath("plain"), work.filePath("scrambled")});

    expectSamplesLoadFrom(work.filePath("plain"));
    ResourceMode::mode = ResourceMode::ENCRYPT;
    expectSamplesLoadFrom(work.filePath("scrambled"));
}

TEST_F(PackedBundle, EveryShippedLibraryAndClipPassesItsDigestAndDecodes) {
    QueueList items;
    for (const QString folder : {"resource/public/assets/", "resource/public/battlt/anim/"}) {
        for (const QString& name : QDir(test::bundleFolder() + '/' + folder).entryList(QDir::Files))
            items.push_back({.id = name, .url = folder + name, .isCode = true});
    }
    const auto loaded = load(items);
    EXPECT_TRUE(loaded.contains("gameAssets.artLib"));
    for (const auto& [name, content] : loaded) {
        if (content.library) {
            for (const QString& label : content.library->labels())
                content.library->decode(label);
        } else {
            for (int frame = 1; frame <= content.clip()->totalFrames(); ++frame)
                content.clip()->gotoAndStop(frame);
        }
    }
    EXPECT_EQ(warnings.lines, QStringList());
}

} // namespace
} // namespace brisko
