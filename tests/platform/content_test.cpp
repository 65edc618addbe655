/*
 * Follows content from packed bytes to a playing clip: a package must pass the digest list, its
 * entries are unpacked, and they become pictures or a timeline. The fixture therefore writes the
 * digest list before it decodes. Damaged input has to be refused at whichever stage notices it,
 * and never turned into different content. Clips advance on ticks of the shared Frame, so the
 * tests tick it by hand.
 */
#include "platform/content/Content.h"
#include "platform/content/EmbeddedPictures.h"
#include "platform/content/MovieClip.h"
#include "platform/content/Package.h"
#include "platform/content/PictureLibrary.h"
#include "platform/content/Timeline.h"
#include "platform/display/Bitmap.h"
#include "platform/time/Frame.h"
#include "tests/support/Packages.h"
#include "tests/support/TemporaryDevice.h"
#include "tests/support/Warnings.h"

#include <gtest/gtest.h>

namespace brisko {
namespace {

using test::packageOf;
using test::pictureFile;

// From frame 2 to 4 the picture slides, so frame 3 has x 30. "hold" keeps it at 50 through frame
// 5, and it jumps to 90 in frame 6. With the anchor in its middle, a ten-pixel picture at x 10
// covers columns 5 to 14.
const QByteArray timeline = R"({"width": 100, "height": 20, "frames": 6, "labels": {"hit": 4}, "layers": [
    {"name": "shot", "picture": "red.png", "anchor": [5, 5], "keys": [
        {"frame": 2, "x": 10, "y": 10},
        {"frame": 4, "x": 50, "picture": "blue.png", "ease": "hold"},
        {"frame": 6, "x": 90}]}]})";

class ContentTest : public testing::Test {
protected:
    Content decodeListed(const QByteArray& bytes) {
        device.addToBundle("resource/digests.txt", test::digestListOf({"other", bytes}));
        return Content::decode(bytes);
    }

    Ref<MovieClip> shot() {
        return decodeListed(packageOf({{"timeline.json", timeline},
                                       {"red.png", pictureFile(10, 10)},
                                       {"blue.png", pictureFile(10, 10, 0x0000FF)}}))
            .clip();
    }

    test::TemporaryDevice device;
    test::Warnings warnings;
};

TEST_F(ContentTest, APackageIsUsedOnlyWhenItsDigestIsListed) {
    const QByteArray library = packageOf({{"a.png", pictureFile(3, 2)}});
    // This must come before decodeListed, which writes the list.
    EXPECT_FALSE(Content::decode(library)) << "there is no list";
    EXPECT_TRUE(decodeListed(library).library);
    EXPECT_FALSE(Content::decode(packageOf({{"b.png", pictureFile(3, 2)}})));
    EXPECT_FALSE(Content::decodePicture(library));

    // A bare picture needs no entry in the list unless Verify::Everything asks for one.
    EXPECT_TRUE(Content::decode(pictureFile(3, 2)).picture());
    EXPECT_FALSE(Content::decode(pictureFile(3, 2), Content::Verify::Everything));
}

TEST_F(ContentTest, PicturesThatWereCutShortAreRefused) {
    for (const char* format : {"png", "jpeg"}) {
        const QByteArray file = pictureFile(300, 300, 0x336699, format);
        EXPECT_TRUE(Content::decode(file)) << format;
        // The shortened file still starts with an intact format signature, so a look at the
        // signature alone would accept it.
        EXPECT_FALSE(Content::decode(file.left(file.size() * 2 / 3))) << format;
    }
    EXPECT_FALSE(Content::decode({}));
}

TEST_F(ContentTest, ADamagedPictureSpoilsOnlyItselfAndOnlyWhenAskedFor) {
    const auto library = decodeListed(packageOf({{"坏.png", "junk"}, {"好.png", pictureFile(3, 2)}})).library;
    EXPECT_EQ(library->decode("好.png")->width(), 3);
    // Unpacking the library and decoding its good picture must not touch the broken one, so there
    // is no warning yet.
    EXPECT_TRUE(warnings.lines.isEmpty());
    EXPECT_FALSE(library->decode("坏.png"));
    EXPECT_TRUE(warnings.mention("坏.png"));
}

TEST_F(ContentTest, EachPictureOfALabelIsItsOwnAndShowsTheFile) {
    const auto library = decodeListed(packageOf({{"红.png", pictureFile(3, 2)}})).library;
    const Ref<BitmapData> drawnOn = library->decode("红.png");
    // The drawing must stay with this one picture; the next decode of the same label starts from
    // the file's pixels again.
    drawnOn->draw(BitmapData(3, 2, 0xFF0000FF));
    const Ref<BitmapData> another = library->decode("红.png");
    EXPECT_EQ(drawnOn->pixel(1, 1), 0xFF0000FF);
    EXPECT_EQ(another->rect(), QRect(0, 0, 3, 2));
    EXPECT_EQ(another->pixel(1, 1), 0xFFFF0000);
}

TEST_F(ContentTest, ADamagedArchiveNeverYieldsWrongBytes) {
    const QByteArray sound = packageOf({{"timeline.json", timeline}});
    for (qsizetype position = 0; position < sound.size(); ++position) {
        QByteArray flipped = sound;
        flipped[position] = static_cast<char>(~flipped[position]);
        for (const QByteArray& damaged : {flipped, sound.left(position)}) {
            // Goes to Package directly, since Content would refuse the changed bytes by their
            // digest. Either open or read may give nothing, which value_or counts as a pass; what
            // fails is a text that differs.
            if (const auto package = Package::open(damaged)) {
                EXPECT_EQ(package->read("timeline.json").value_or(timeline), timeline) << position;
            }
        }
    }
}

TEST_F(ContentTest, AnEntryThatUnpacksBeyondTheLimitIsRefused) {
    // The entry is one byte over the limit. Opening is expected to succeed, and the refusal comes
    // from read.
    EXPECT_FALSE(Package::open(packageOf({{"bomb", QByteArray(Package::maxEntrySize + 1, 0)}}))->read("bomb"));
}

TEST_F(ContentTest, InvalidTimelinesAreRefused) {
    for (const char* json : {"", "[]", R"({"frames": 0})", R"({"frames": 1e9})",
                             R"({"frames": 2, "layers": [{"keys": [{"frame": 2}, {"frame": 2}]}]})",
                             R"({"frames": 2, "layers": [{"keys": [7]}]})"})
        EXPECT_FALSE(Timeline::parse(json)) << json;
}

TEST_F(ContentTest, AClipPlaysItsKeyframesAndLoops) {
    const Ref<MovieClip> clip = shot();
    // Paints onto an empty canvas, so 0 means that the clip shows nothing in that column.
    const auto colorAt = [&](int x) {
        BitmapData canvas(100, 20);
        canvas.draw(*clip);
        return canvas.pixel(x, 10);
    };
    constexpr std::uint32_t red = 0xFFFF0000;
    constexpr std::uint32_t blue = 0xFF0000FF;
    // Pairs of a column and its colour for frames 1 to 6 and then 1 again. play does not advance
    // the clip by itself; the tick at the end of each round does.
    const std::pair<int, std::uint32_t> frames[] = {{10, 0},    {6, red},   {26, red}, {46, blue},
                                                    {46, blue}, {86, blue}, {86, 0}};
    clip->play();
    for (const auto& [x, color] : frames) {
        EXPECT_EQ(colorAt(x), color) << "frame " << clip->currentFrame();
        EXPECT_EQ(clip->width(), 100);
        Frame::getInstance().tick();
    }
}

TEST_F(ContentTest, InstancesOfAClipPlayApartAndOutliveEachOther) {
    Ref<MovieClip> first = shot();
    const Ref<MovieClip> second = first->instantiate();
    first->gotoAndPlay(first->frameOf("hit"));
    Frame::getInstance().tick();
    EXPECT_EQ(first->currentFrame(), 5);
    EXPECT_EQ(second->currentFrame(), 1);

    first = nullptr;
    // A frame beyond the end becomes the last one, 6, and the tick does not move a stopped clip.
    // With first released, second must keep what the two shared.
    second->gotoAndStop(99);
    Frame::getInstance().tick();
    EXPECT_EQ(second->currentFrame(), 6);
    EXPECT_EQ(second->getChildByName("shot")->x(), 90);
}

TEST_F(ContentTest, EmbeddedPicturesAreSharedAndAMissingOneIsReported) {
    device.addToBundle("embedded/plate.png", pictureFile(4, 4));
    ASSERT_TRUE(embeddedPicture("plate"));
    EXPECT_EQ(embeddedPicture("plate").get(), embeddedPicture("plate").get());
    EXPECT_FALSE(embeddedPicture("absent"));
    EXPECT_TRUE(warnings.mention("absent"));
}

} // namespace
} // namespace brisko
