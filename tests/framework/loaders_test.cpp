/*
 * Exercises the path of a resource from its address to a finished picture: fetching from the
 * bundle or over HTTP, descrambling, decoding, caching and lookup in the libraries. Bundle files
 * and decoding finish when MainLoop::settle() runs, while HTTP requests stay open until a test
 * answers, fails or drops them by number, so each test chooses the order of events. Results are
 * written into one list in the order in which callbacks run. Scrambling mode, path maps and
 * libraries are set through static members shared by the loaders.
 */
#include "framework/load/ByteDecoder.h"
#include "framework/load/LoadKeys.h"
#include "framework/load/MassLoader.h"
#include "framework/load/MiniQueueLoader.h"
#include "framework/load/ResourceArtLibrary.h"
#include "framework/load/ResourceLibrary.h"
#include "framework/load/ResourceManager.h"
#include "framework/load/ResourceMode.h"
#include "framework/load/ResourcePathMap.h"
#include "framework/load/XOR.h"
#include "framework/mvc/EventBus.h"
#include "platform/content/Package.h"
#include "platform/content/PictureLibrary.h"
#include "platform/display/Bitmap.h"
#include "platform/io/Xml.h"
#include "platform/io/Zlib.h"
#include "platform/time/MainLoop.h"
#include "tests/support/HeldHttp.h"
#include "tests/support/Packages.h"
#include "tests/support/TemporaryDevice.h"
#include "tests/support/UncaughtErrors.h"
#include "tests/support/Warnings.h"

#include <gtest/gtest.h>

namespace brisko {
namespace {

using test::packageOf;
using test::pictureFile;

QByteArray scrambled(QByteArray bytes) {
    // The scrambling is an XOR, so decoding plain bytes scrambles them.
    return XOR::decode(bytes);
}

QString remote(int number) {
    return "http://art.example/" + QString::number(number);
}

TEST(Scrambling, TouchesOnlyTheFirstHundredWholeWords) {
    // XOR with zeros yields the key table itself, which the following checks use as their
    // reference.
    const QByteArray table = scrambled(QByteArray(36, 0));
    EXPECT_EQ(table.left(4).toHex(), "5b1c93e7") << "shipped resources depend on the table";
    // One hundred words of four bytes are 400 bytes. The 36-byte table repeats over them, and the
    // other 600 bytes stay as they are.
    EXPECT_EQ(scrambled(QByteArray(1000, 0)), table.repeated(12).left(400) + QByteArray(600, 0));
    // Only whole words are changed: the fifth byte here and all three bytes of "abc" are left
    // alone.
    EXPECT_EQ(scrambled(QByteArray(5, 0)), table.left(4) + '\0');
    EXPECT_EQ(scrambled("abc"), "abc");
    EXPECT_EQ(XOR::decodeXML(scrambled(Zlib::compress("<a>b</a>")), true).text(), "b");
    // Input that was never compressed gives an empty result, not an exception.
    EXPECT_FALSE(XOR::decodeXML("<a>b</a>", true));
}

// Deriving from Object lets the fixture be the owner named in the callbacks. The device, HTTP and
// warning fakes are members, so every test starts with fresh ones.
class LoadersTest : public testing::Test, public Object {
protected:
    /// Callbacks that write what happens into `heard`.
    QueueCallbacks reporting() {
        return {.onItemComplete = {this,
                                   [this](const QueueItem& item, const Content& content) {
                                       heard << item.id + ':' + (content.picture() ? "picture" : content.bytes);
                                   }},
                .onAllComplete = {this, [this] { heard << "all"; }},
                .onItemFailed = {this, [this](const QueueItem& item) { heard << item.id + " failed"; }}};
    }

    void load(const QString& url, const QString& name, bool useCache = false) {
        // The name is captured by value because the callbacks can run long after this function has
        // returned.
        ResourceManager::loadItem(url, {this, [=, this] { heard << name; }}, useCache,
                                  {this, [=, this] { heard << name + " failed"; }});
    }

    static std::shared_ptr<QueueList> listOf(QueueList items) { return std::make_shared<QueueList>(std::move(items)); }

    test::TemporaryDevice device;
    test::HeldHttp http;
    test::Warnings warnings;
    QStringList heard;
    const QByteArray picture = pictureFile(3, 2);
};

TEST_F(LoadersTest, AQueueGoesOnAfterFailuresAndLoadsWhatItsCallbacksAppend) {
    // The first four items each fail in their own way: no such file, bytes that are no picture, a
    // path outside the bundle, and a code package with no digest list in the bundle. Each must be
    // reported without stopping the queue.
    device.addToBundle("a.png", picture);
    device.addToBundle("junk.png", "junk");
    device.addToBundle("unlisted.artLib", packageOf({{"a.png", picture}}));
    ResourcePathMap::addPath("logical/path.png", "missing.png");
    const auto list = listOf({{.id = "missing", .url = "missing.png"},
                              {.id = "junk", .url = "junk.png"},
                              {.id = "outside", .url = "/etc/passwd", .requireBytes = true},
                              {.id = "unlisted", .url = "unlisted.artLib", .isCode = true},
                              {.id = "a", .url = "a.png"}});
    QueueCallbacks callbacks = reporting();
    std::vector<int> ordinals;
    callbacks.onProgress = {this, [&](const QueueProgress& progress, const QueueItem& item) {
                                ordinals.push_back(progress.ordinal);
                                // The list grows while the queue is working through it; the new
                                // item must be loaded after "a" and before the queue reports that
                                // all is done.
                                if (item.id == "junk")
                                    list->push_back({.id = "text", .url = remote(1), .requireBytes = true});
                            }};
    make<MiniQueueLoader>()->startQueue(list, callbacks);
    // The queue takes items off the caller's own list: starting the first leaves four of the five.
    EXPECT_EQ(list->size(), 4u);
    MainLoop::settle();
    http.answer(0, "hello");

    EXPECT_EQ(heard, (QStringList{"missing failed", "junk failed", "outside failed", "unlisted failed", "a:picture",
                                  "text:hello", "all"}));
    // Only the first three reports are compared.
    ordinals.resize(3);
    EXPECT_EQ(ordinals, (std::vector{2, 3, 4}));
    // The item asked for missing.png, but the warning gives the logical path that the map holds
    // for it.
    EXPECT_EQ(warnings.lines.value(0), "MINIQUEUELOADER:File not exists,logical/path.png");
}

TEST_F(LoadersTest, AQueueAnnouncesBytesAsFetchedAndThenDescramblesThem) {
    ResourceMode::mode = ResourceMode::ENCRYPT;
    // Files are looked up under the converted address, while listeners are told the address the
    // item was given.
    ResourcePathConverter::converterExcute = [](const QString& url) { return "real/" + url; };
    device.addToBundle("real/secret", scrambled(picture));
    device.addToBundle("real/plain", picture);
    std::map<QString, QByteArray> announced;
    EventBus::add(BYTE_LOADED, this, [&](const QString& url, const QByteArray& bytes) { announced[url] = bytes; });

    // The second item opts out of descrambling, which would otherwise spoil its plain bytes.
    make<MiniQueueLoader>()->startQueue(
        listOf({{.id = "a", .url = "secret"}, {.id = "b", .url = "plain", .encrypt = false}}), reporting());
    MainLoop::settle();
    EXPECT_EQ(heard, (QStringList{"a:picture", "b:picture", "all"}));
    // Listeners get the bytes before descrambling, so whoever stores them has to descramble them
    // on reading.
    EXPECT_EQ(announced["secret"], scrambled(picture));
}

TEST_F(LoadersTest, ANewQueueHearsNothingOfTheOneItReplaced) {
    const auto loader = make<MiniQueueLoader>();
    loader->startQueue(listOf({{.id = "old", .url = remote(0)}, {.id = "never", .url = remote(9)}}), reporting());
    loader->startQueue(listOf({{.id = "new", .url = remote(1)}}), reporting());
    // This answer belongs to the replaced queue. It must not be reported, nor set off the fetch of
    // "never"; request 1 is already the new queue's.
    http.answer(0, picture);
    http.answer(1, picture);
    // An empty list completes at once, without a turn of the main loop.
    loader->startQueue(listOf({}), reporting());
    EXPECT_EQ(heard, (QStringList{"new:picture", "all", "all"}));
}

TEST_F(LoadersTest, ThePoolRunsSevenFetchesAtOnceAndSurvivesAnOwnersError) {
    test::UncaughtErrors errors;
    for (int number = 0; number < 10; ++number) {
        const auto batch = make<MassLoader>();
        // Every batch throws when it completes. If the error escaped into the pool, the place of
        // that fetch would not be freed and waiting ones would never start.
        batch->complete = [] { throw std::runtime_error("fault"); };
        batch->add(remote(number), "id");
    }
    EXPECT_EQ(http.count(), 7u);
    http.answer(3, picture);
    http.fail(0);
    // One success and one failure free two places, which go to addresses 7 and 8 in the order they
    // were added.
    ASSERT_EQ(http.count(), 9u);
    EXPECT_EQ(http.request(8).url, remote(8));
    EXPECT_EQ(errors.texts.size(), 2);
    EXPECT_EQ(warnings.lines, QStringList{"MASSLOADER:load failed ," + remote(0)});
}

TEST_F(LoadersTest, ABatchHandsEachRecordOverOnceAndReportsItsProgress) {
    device.addToBundle("a.png", picture);
    const auto batch = make<MassLoader>();
    double fraction = 0;
    batch->progress = {this, [&](double now) { fraction = now; }};
    batch->complete = {this, [&](const MassLoader& done) { heard << QString::number(done.list.size()); }};
    batch->add(remote(0), "remote");
    batch->add("a.png", "local");
    MainLoop::settle();
    // The bundle file needs no request, so one of the two records is ready and the progress stands
    // at a half.
    EXPECT_EQ(http.count(), 1u);
    EXPECT_EQ(fraction, 0.5);
    http.fail(0);
    // A failed record stays in the list with empty content, so it still counts towards the 2
    // reported on completion.
    EXPECT_FALSE(batch->list.at("remote"));
    // Starting again with nothing new to fetch completes with an empty list: the records already
    // handed over are gone.
    batch->start();
    EXPECT_EQ(heard, (QStringList{"2", "0"}));
}

TEST_F(LoadersTest, ABatchLivesAsLongAsItsFetchesAndGoesWithThem) {
    Weak<MassLoader> watched;
    {
        // The test gives up its own reference at the end of this block; from then on only the two
        // open fetches keep the batch alive.
        const auto batch = make<MassLoader>();
        batch->progress = {this, [] {}};
        batch->add(remote(0), "first");
        batch->add(remote(1), "second");
        watched = batch;
    }
    ASSERT_EQ(http.count(), 2u);
    http.drop(0);
    // One fetch is still open, so the batch must remain until that is dropped too.
    EXPECT_TRUE(watched);
    http.drop(1);
    EXPECT_FALSE(watched);
}

TEST_F(LoadersTest, ASecondAddDoesNotDescrambleTheFirstRecordAgain) {
    ResourceMode::mode = ResourceMode::ENCRYPT;
    const auto batch = make<ByteDecoder>();
    batch->complete = {this, [&](const ByteDecoder& done) { heard << done.id; }};
    // The three records are added before any decoding is finished. Descrambling the first one
    // twice would scramble it again, and it would no longer decode.
    batch->add(scrambled(picture), "first");
    // Missing bytes are allowed and leave an empty record under this id.
    batch->add(std::nullopt, "lost");
    batch->add(picture, "plain", false);
    MainLoop::settle();
    // The batch completes once for all three adds and carries the id of the last.
    EXPECT_EQ(heard, QStringList{"plain"});
    EXPECT_TRUE(batch->list.at("first") && batch->list.at("plain") && !batch->list.at("lost"));
}

TEST_F(LoadersTest, RequestsForOneAddressShareALoadAndTheLastDecidesOnCaching) {
    // Both callers wait for the same request. The second asks for no caching, and that overrides
    // the first.
    load(remote(0), "a", true);
    load(remote(0), "b", false);
    http.answer(0, picture);
    EXPECT_FALSE(ResourceManager::hasLoaded(remote(0)));

    load(remote(0), "c", false);
    load(remote(0), "d", true);
    http.answer(1, picture);
    // The picture is cached by now, so this callback runs straight away and no third request is
    // made.
    load(remote(0), "cached");
    EXPECT_EQ(heard, (QStringList{"a", "b", "c", "d", "cached"}));
    EXPECT_EQ(http.count(), 2u);
    EXPECT_EQ(ResourceManager::getResource(remote(0)).picture()->width(), 3);
}

TEST_F(LoadersTest, UndecodableBytesAreAFailureThatMayBeRetriedFromItsCallback) {
    // The retry starts inside the failure callback. It has to open a new request; joining the one
    // that is just failing would leave it waiting for ever.
    ResourceManager::loadItem(remote(0), {}, true, {this, [this](const QString& url) { load(url, "again", true); }});
    // The request itself succeeds, but the body is no picture, so it counts as a failure and is
    // not cached.
    http.answer(0, "<html>Sorry</html>");
    EXPECT_FALSE(ResourceManager::hasLoaded(remote(0)));
    http.fail(1);
    EXPECT_EQ(heard, QStringList{"again failed"});
}

TEST_F(LoadersTest, SeveralAddressesCompleteTogetherEvenWhenThereAreNone) {
    device.addToBundle("a.png", picture);
    const Callback<void(const ByteDecoder&)> report{this, [this](const ByteDecoder& done) {
                                                        heard << "done";
                                                        for (const auto& [id, content] : done.list)
                                                            heard << (content ? id : id + " failed");
                                                    }};
    // With no addresses there is nothing to wait for, yet the callback must still come: it
    // accounts for the first "done", with no records after it.
    ResourceManager::loadItems({}, report);
    ResourceManager::loadItems({"a.png", "b.png"}, report);
    MainLoop::settle();
    EXPECT_EQ(heard, (QStringList{"done", "done", "a.png", "b.png failed"}));
}

TEST_F(LoadersTest, AFactoryRunsOnlyAtTheFirstRead) {
    int runs = 0;
    // The counter becomes the content, so a second run would show up as "2".
    ResourceManager::addFactory("made", [&] { return Content{.bytes = QByteArray::number(++runs)}; });
    EXPECT_EQ(runs, 0);
    ResourceManager::getResource("made");
    EXPECT_EQ(ResourceManager::getResource("made").bytes, "1");
}

TEST_F(LoadersTest, AnArtLibraryKeysItsPicturesAndSharesThemUntilDeleted) {
    const QString key = "Art('sea/icon/a.png')";
    // Asking before the library is registered returns null and warns with the key.
    EXPECT_FALSE(ResourceArtLibrary::getBitmapdata(key)) << "asked too early";
    EXPECT_TRUE(warnings.mention(key));

    // The package holds a plain data entry, which gets no picture key, and a second b.png under
    // zh_CN, which takes the place of the general one. Its width of 9 shows which was chosen.
    const auto pictures = make<PictureLibrary>(Package::open(
        packageOf({{"data", "x"}, {"icon/a.png", picture}, {"b.png", picture}, {"zh_CN/b.png", pictureFile(9, 9)}})));
    const auto library = make<ResourceArtLibrary>(pictures, ResourceArtLibrary::keysOf("sea"));
    ResourceArtLibrary::addLibrary("sea", library);
    // A library name can be registered only once.
    EXPECT_THROW(ResourceArtLibrary::addLibrary("sea", library), std::logic_error);
    EXPECT_FALSE(ResourceArtLibrary::hasResource("Art('sea/data')"));
    EXPECT_FALSE(ResourceArtLibrary::hasResource(key, "land"));
    EXPECT_EQ(ResourceArtLibrary::getBitmapdata("Art('sea/b.png')")->width(), 9);

    // Holding this reference keeps the first picture alive after the deletion, so the new one
    // cannot turn up at the same address and upset the comparison.
    const Ref<BitmapData> first = ResourceArtLibrary::getBitmapdata(key);
    ASSERT_TRUE(first);
    EXPECT_EQ(ResourceArtLibrary::getBitmapdata(key).get(), first.get());
    ResourceArtLibrary::deleteBitmapdata(key);
    EXPECT_NE(ResourceArtLibrary::getBitmapdata(key).get(), first.get());
}

TEST_F(LoadersTest, AClassLibraryHandsOutIndependentCopies) {
    const QByteArray package = packageOf({{"Flag", picture}});
    device.addToBundle("flags", package);
    // The package loads because its digest is in this list.
    device.addToBundle("resource/digests.txt", test::digestListOf({package}));
    // An empty library, to show that a lookup confined to it does not fall back on the others.
    ResourceLibrary::addLibrary("createRoleUI", {});
    ResourceManager::loadLibrary("flags", "flags");
    MainLoop::settle();

    // Painting one copy green must leave the next copy with its original opaque red.
    ResourceLibrary::getBitmapData("Flag")->draw(BitmapData(3, 2, 0xFF00FF00));
    EXPECT_EQ(ResourceLibrary::getBitmap("Flag")->bitmapData()->pixel(0, 0), 0xFFFF0000);
    EXPECT_FALSE(ResourceLibrary::getClass("Flag", "createRoleUI"));
    EXPECT_FALSE(ResourceLibrary::getBitmap("Pennant"));
    EXPECT_TRUE(warnings.mention("Pennant"));
}

} // namespace
} // namespace brisko
