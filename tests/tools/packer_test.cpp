/*
 * Writes small content folders into a temporary folder, runs the packer there as a separate
 * process and checks the files it leaves. Packages, timelines and scrambled files are read with
 * the client's own code, so a test fails when the packer and the client disagree about a format.
 * Runs within one test share the folder, which the tests of repeated builds rely on. What the last
 * run printed is kept, for checks on its messages.
 */
#include "framework/load/Scramble.h"
#include "platform/content/Package.h"
#include "platform/content/Timeline.h"
#include "tests/support/BuildFolders.h"

#include <QCryptographicHash>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <gmock/gmock.h>

namespace brisko {
namespace {

using testing::HasSubstr;

// Relative to the bundle, as entry() and isListed() take it; read() needs the bundle's folder in
// front.
constexpr char COMMON_LIBRARY[] = "resource/public/assets/commonAssets.artLib";

/// Runs the real packer in a folder of its own, and reads what it writes as the client would.
class Packer : public testing::Test {
protected:
    void write(const QString& path, const QByteArray& bytes) {
        // Missing folders are made on the way, and opening the file empties it, so a second write
        // replaces a source.
        QDir().mkpath(QFileInfo(folder_.filePath(path)).path());
        QFile file(folder_.filePath(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A file that cannot be opened reads as empty.
    QByteArray read(const QString& path) const {
        QFile file(folder_.filePath(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    bool exists(const QString& path) const { return QFile::exists(folder_.filePath(path)); }
    void remove(const QString& path) { QFile::remove(folder_.filePath(path)); }

    // A missing file, a broken package and an unknown name all give empty bytes. QImage makes a
    // null image of them, which has no size, so the checks on pictures fail.
    QByteArray entry(const QString& path, const QString& name) const {
        const auto package = Package::open(read("bundle/" + path));
        return package ? package->read(name).value_or(QByteArray()) : QByteArray();
    }

    bool isListed(const QString& logicalPath, const QByteArray& bytes) const {
        const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
        // A line is the SHA-256 in hex, two spaces and the path. The line break belongs to the
        // search, so that a longer path with the same beginning does not match.
        return read("bundle/resource/digests.txt").contains(digest + "  " + logicalPath.toUtf8() + '\n');
    }

    // Waits for the packer, at most for QProcess's default of 30 seconds. True means that it ended
    // by itself with exit code 0.
    bool run(const QStringList& arguments) {
        QProcess packer;
        packer.setWorkingDirectory(folder_.path());
        // Errors and ordinary messages both end up in `said`.
        packer.setProcessChannelMode(QProcess::MergedChannels);
        packer.start(test::bundleFolder() + "/../brisko-pack", arguments);
        const bool finished = packer.waitForFinished();
        // Read after a failure too, since the tests of faults look for the message.
        said = packer.readAll().toStdString();
        return finished && packer.exitStatus() == QProcess::NormalExit && packer.exitCode() == 0;
    }

    bool build() { return run({"build", "content", "bundle", "sandbox", "cache"}); }

    std::string said;

private:
    QTemporaryDir folder_;
};

TEST_F(Packer, FeaturesShareLibrariesTablesAndTheLanguageFile) {
    write("content/a/texts.tsv", "# Buttons\ncommon.sure\t确定\ncommon.sure.@color\t<&>\n");
    write("content/a/ships.tsv", "id\twidth\n7\t12\n");
    write("content/a/art.lua", R"lua(art("commonAssets/a/red.png", 4, 4, rect(0, 0, 4, 4, "#f00")))lua");
    // This feature draws into the library that the other one fills, names its picture by the
    // other's text and takes the width from the other's table. The picture must therefore be
    // called 确定.png and measure 12 by 3.
    write("content/b/art.lua", R"lua(art("commonAssets/" .. lang("common.sure") .. ".png", rows("ships")[1].width, 3)
                                     library("mallAssets"))lua");
    write("content/b/scripts/hello.lua", "print(1)");
    ASSERT_TRUE(build()) << said;

    EXPECT_EQ(QImage::fromData(entry(COMMON_LIBRARY, "a/red.png")).pixel(1, 1), 0xFFFF0000);
    EXPECT_EQ(QImage::fromData(entry(COMMON_LIBRARY, "确定.png")).size(), QSize(12, 3));
    // The last part of the key names the element, and .@color adds an attribute to it. The value
    // <&> has to arrive escaped.
    EXPECT_THAT(read("bundle/update/i18n/zh_CN/lang.xml").toStdString(),
                HasSubstr(R"(<sure color="&lt;&amp;&gt;" text="确定"/>)"));
    EXPECT_EQ(read("sandbox/tables/ships.tsv"), read("content/a/ships.tsv"));
    EXPECT_TRUE(isListed(COMMON_LIBRARY, read(QString("bundle/") + COMMON_LIBRARY)));
    // The script is written to the sandbox's web folder, yet its digest stands in the bundle's
    // list.
    EXPECT_TRUE(isListed("resource/lua/hello.lua", read("sandbox/www/resource/lua/hello.lua")));

    // A library that is declared but gets no picture must still be a package that opens.
    const QByteArray emptyLibrary = read("bundle/resource/public/assets/mallAssets.artLib");
    EXPECT_TRUE(Package::hasSignature(emptyLibrary) && Package::open(emptyLibrary));
}

TEST_F(Packer, EffectsFollowTheirGroupsTransform) {
    // The group maps x to 10 + 2x. The mask ends at 5, so the red ends at 20, and the outline of 2
    // grows to 4 pixels and ends at 24. Hence 19 is red, 23 blue and 25 empty. Were the effects
    // not scaled, the edges would lie elsewhere.
    write("content/a/art.lua", R"lua(embedded("tile", 40, 40, place({ x = 10, y = 10, scale = 2 },
        fx({ mask = rect(0, 0, 5, 10, "#fff"), outline = { "#00f", 2 } }, rect(0, 0, 10, 10, "#f00")))))lua");
    ASSERT_TRUE(build()) << said;

    const QImage tile = QImage::fromData(read("bundle/embedded/tile.png"));
    EXPECT_EQ(tile.pixel(19, 20), 0xFFFF0000);
    EXPECT_EQ(tile.pixel(23, 20), 0xFF0000FF);
    EXPECT_EQ(qAlpha(tile.pixel(25, 20)), 0);
}

TEST_F(Packer, APictureKeepsItsTranslucentColoursAndAnOpaqueOneHasNoAlpha) {
    // The colour's last two digits are its alpha: #ff402080 is FF4020 at alpha 0x80.
    write("content/a/art.lua", R"lua(art("commonAssets/glass.png", 4, 4, rect(0, 0, 4, 4, "#ff402080"))
                                     art("commonAssets/wall.png", 4, 4, rect(0, 0, 4, 4, "#20c040")))lua");
    ASSERT_TRUE(build()) << said;

    const QImage glass = QImage::fromData(entry(COMMON_LIBRARY, "glass.png")).convertToFormat(QImage::Format_ARGB32);
    // Straight, not premultiplied: the colour comes back whole, and the alpha as the drawing rounded it.
    EXPECT_EQ(glass.pixel(2, 2) & RGB_MASK, 0xFF4020u);
    EXPECT_NEAR(qAlpha(glass.pixel(2, 2)), 0x80, 1);
    const QImage wall = QImage::fromData(entry(COMMON_LIBRARY, "wall.png"));
    // The second drawing covers its whole picture with an opaque colour, so the file needs no
    // alpha channel; pixel() then reports alpha 0xFF.
    EXPECT_FALSE(wall.hasAlphaChannel());
    EXPECT_EQ(wall.pixel(2, 2), 0xFF20C040);
}

TEST_F(Packer, AGlowFadesOutToFullTransparencyWithoutLosingWhatShows) {
    // The square covers 35 to 45 of 80 pixels, which leaves 35 on each side for a glow of 10 to
    // fade out.
    write("content/a/art.lua", R"lua(art("commonAssets/lamp.png", 80, 80,
                                         fx({ glow = { "#ffd040", 10 } }, rect(35, 35, 10, 10, "#fff"))))lua");
    ASSERT_TRUE(build()) << said;

    const QImage lamp = QImage::fromData(entry(COMMON_LIBRARY, "lamp.png")).convertToFormat(QImage::Format_ARGB32);
    // Becomes the lowest alpha above zero. On an empty picture it would stay at 0xFF, and the
    // check below would fail.
    int faintest = 0xFF;
    for (int y = 0; y < lamp.height(); ++y) {
        for (int x = 0; x < lamp.width(); ++x) {
            if (const int alpha = qAlpha(lamp.pixel(x, y)); alpha > 0)
                faintest = std::min(faintest, alpha);
        }
    }
    EXPECT_EQ(faintest, 3) << "nothing fainter stays, and nothing that shows is cut";
    // This point lies five pixels left of the square's edge, halfway up its side.
    EXPECT_GT(qAlpha(lamp.pixel(30, 40)), 0x20) << "the glow shows";
}

TEST_F(Packer, AClipsTimelineIsOneTheClientPlays) {
    // The label hit is at frame 6, halfway from frame 1 to frame 11: (6 - 1) / (11 - 1) = 0.5. So
    // x is 10 + 0.5 * 20 = 20, and the scale 1 + 0.5 * 2 = 2. The anchor is the middle of the 20
    // by 10 picture.
    write("content/a/clips.lua", R"lua(clip("bomb", { width = 64, height = 96, frames = 11, labels = { hit = 6 },
        pictures = { flash = { 20, 10 } },
        layers = { { "flash", blend = "add", { 1, x = 10, scale = 1 }, { { 11, x = 30, scale = 3 } } } } }))lua");
    ASSERT_TRUE(build()) << said;

    const QString clip = "resource/public/battlt/anim/bomb.clip";
    const auto timeline = Timeline::parse(entry(clip, "timeline.json"));
    ASSERT_TRUE(timeline);
    const Timeline::Layer& layer = timeline->layers.at(0);
    const Timeline::Pose pose = layer.poseAt(timeline->labels.at("hit"));
    EXPECT_TRUE(layer.additive);
    EXPECT_EQ(layer.anchor, QPointF(10, 5));
    EXPECT_EQ(pose.x, 20);
    EXPECT_EQ(pose.scaleY, 2);
    // The pose names its picture by the entry in the same package, so that entry has to exist.
    EXPECT_FALSE(entry(clip, pose.picture).isEmpty());
}

TEST_F(Packer, ANoteSoundsAtItsPitchAndALoopHasItsLength) {
    write("content/a/sounds.lua", R"lua(sound("a.wav", { loop = 1, note { pitch = "A3", length = 1 } }))lua");
    ASSERT_TRUE(build()) << said;

    const QByteArray wav = read("bundle/resource/public/sound/a.wav");
    constexpr int HEADER = 44;
    ASSERT_GT(wav.size(), HEADER);
    // Offset 28 of a WAV header holds the byte rate. One second of sound must have just as many
    // bytes after the header.
    EXPECT_EQ(wav.size() - HEADER, qFromLittleEndian<qint32>(wav.constData() + 28)); // Bytes a second.
    const auto sampleAt = [&](int offset) { return qFromLittleEndian<qint16>(wav.constData() + offset); };
    int cycles = 0;
    // Counts the steps from a negative sample to one that is not, which a plain tone makes once a
    // cycle. The samples are read as 16 bits each, one channel.
    for (int offset = HEADER + 2; offset < wav.size(); offset += 2)
        cycles += sampleAt(offset - 2) < 0 && sampleAt(offset) >= 0;
    // A3 is 220 Hz and the sound lasts a second. The count may be off by one where the loop begins
    // and ends.
    EXPECT_NEAR(cycles, 220, 1);
}

TEST_F(Packer, RedoesOnlyWhatChangedAndRemovesOnlyItsOwnFiles) {
    // Stands for a file that the packer did not write, and which it must not remove.
    write("bundle/application.xml", "<application/>");
    write("content/a/art.lua", R"lua(art("commonAssets/a.png", 1, 1) embedded("kept", 2, 2))lua");
    write("content/b/art.lua", R"lua(art("commonAssets/b.png", 3, 3) embedded("dropped", 4, 4))lua");
    ASSERT_TRUE(build()) << said;
    // With nothing changed, a build prints nothing at all.
    ASSERT_TRUE(build());
    EXPECT_EQ(said, "");

    // The lost output comes back without being rendered again, because its source is the same.
    remove("bundle/embedded/kept.png");
    ASSERT_TRUE(build());
    EXPECT_THAT(said, HasSubstr("0 rendered, 1 written"));

    // The new source also drops the embedded picture, so the next build has to remove the file it
    // wrote for it.
    write("content/b/art.lua", R"lua(art("commonAssets/b.png", 5, 5))lua");
    ASSERT_TRUE(build());
    EXPECT_THAT(said, HasSubstr("1 rendered, 2 written")); // The library and the digests.
    EXPECT_EQ(QImage::fromData(entry(COMMON_LIBRARY, "b.png")).width(), 5);
    EXPECT_FALSE(exists("bundle/embedded/dropped.png"));
    EXPECT_TRUE(exists("bundle/application.xml"));
}

TEST_F(Packer, ARunThatWasCutShortIsRedoneEvenAfterTheSourcesAreRestored) {
    write("content/a/bundle/a.txt", "old");
    ASSERT_TRUE(build()) << said;

    write("content/a/bundle/a.txt", "new");
    // The second build replaces a.txt and then fails, because bundle/z is a file where this source
    // needs a folder.
    write("content/a/bundle/z/blocked.txt", "");
    write("bundle/z", "a file where the packer needs a folder");
    ASSERT_FALSE(build());
    // Without this the run might have failed before it touched a.txt, and the rest would prove
    // nothing.
    ASSERT_EQ(read("bundle/a.txt"), "new");

    // The sources are again those of the first build, but the bundle holds "new". A packer that
    // compared the sources with its last complete build would see no change and leave it.
    write("content/a/bundle/a.txt", "old");
    remove("content/a/bundle/z/blocked.txt");
    ASSERT_TRUE(build()) << said;
    EXPECT_EQ(read("bundle/a.txt"), "old");
}

TEST_F(Packer, AFaultInTheSourcesFailsTheBuildAndSaysWhere) {
    // Feature a is sound by itself, and gives the faulty feature b a text and a picture to clash
    // with.
    write("content/a/texts.tsv", "common.sure\tyes\n");
    write("content/a/art.lua", R"lua(art("commonAssets/a.png", 1, 1))lua");
    const struct {
        const char *file, *source, *message;
    } faults[] = {
        {"texts.tsv", "\ncommon.sure\tagain", "in a/texts.tsv:1 and in b/texts.tsv:2"},
        {"texts.tsv", "common.sure yes", "b/texts.tsv:1: a tab"},
        {"art.lua", "art('commonAssets/a.png', 1, 1)", "in a/art.lua:1 and in b/art.lua:1"},
        {"art.lua", "\nembedded('x', 1, 1, '<g>')", "b/art.lua:2: "},
        {"art.lua", "fx({ shadwo = true })", "no field shadwo"},
        {"art.lua", "picture('../x.png', 1, 1)", "not a plain relative path"},
    };
    for (const auto& [file, source, message] : faults) {
        write(QString("content/b/") + file, source);
        EXPECT_FALSE(build()) << source;
        EXPECT_THAT(said, HasSubstr(message));
        // Removed before the next round, or the faults would add up and hide each other's
        // messages.
        remove(QString("content/b/") + file);
    }
}

TEST_F(Packer, AFolderOfPicturesReplacesALibraryAndItsDigest) {
    write("content/a/art.lua", R"lua(art("commonAssets/old.png", 1, 1) embedded("new", 2, 2) library("other"))lua");
    ASSERT_TRUE(build()) << said;
    const QByteArray oldLibrary = read(QString("bundle/") + COMMON_LIBRARY);
    // A picture that the packer has just drawn serves as the real one, so its bytes are a valid
    // PNG.
    write("real/icons/new.png", read("bundle/embedded/new.png"));
    ASSERT_TRUE(run({"folder", "real", "bundle", COMMON_LIBRARY})) << said;

    // An entry is named by its path below the given folder, and its bytes are kept as they were.
    EXPECT_EQ(entry(COMMON_LIBRARY, "icons/new.png"), read("real/icons/new.png"));
    EXPECT_TRUE(isListed(COMMON_LIBRARY, read(QString("bundle/") + COMMON_LIBRARY)));
    // The new digest must replace the old line, not join it, while other libraries keep theirs.
    EXPECT_FALSE(isListed(COMMON_LIBRARY, oldLibrary));
    EXPECT_TRUE(isListed("resource/public/assets/other.artLib", read("bundle/resource/public/assets/other.artLib")));

    // A file that cannot be read as a picture fails the whole command.
    write("real/broken.png", "no picture");
    EXPECT_FALSE(run({"folder", "real", "bundle", COMMON_LIBRARY}));
}

TEST_F(Packer, TheScrambledFormHidesTheArtSetAndTheLibrariesThatTheClientDescrambles) {
    write("content/a/art.lua", R"lua(art("commonAssets/a.png", 1, 1) art("loginAsset/a.png", 1, 1)
                                     picture("resource/cartoon/common/1.jpg", 8, 8))lua");
    ASSERT_TRUE(build()) << said;
    ASSERT_TRUE(run({"scramble", "bundle", "shipped"})) << said;

    const auto descrambled = [&](const QString& path) {
        QByteArray bytes = read("shipped/" + path);
        // The same function undoes the scrambling: applied to the shipped bytes, it gives back
        // those of the bundle.
        scramble(bytes.data(), bytes.size());
        return bytes;
    };
    // The shipped name is the MD5 of the logical path, in a folder named by its first two digits:
    // a digest that begins with 3f lies in resource/3f.
    const QString digest = QCryptographicHash::hash("resource/cartoon/common/1.jpg", QCryptographicHash::Md5).toHex();
    EXPECT_EQ(descrambled("resource/" + digest.left(2) + '/' + digest), read("bundle/resource/cartoon/common/1.jpg"));
    EXPECT_FALSE(exists("shipped/resource/cartoon"));
    EXPECT_EQ(descrambled(COMMON_LIBRARY), read(QString("bundle/") + COMMON_LIBRARY));
    // Opens as it is, so this library was left unscrambled.
    EXPECT_TRUE(Package::open(read("shipped/resource/public/assets/loginAsset.artLib")));
    EXPECT_EQ(read("shipped/resource/encrypt.txt"), "true");

    // A scrambled bundle is refused as input. Scrambling its files again would turn them back into
    // plain ones.
    EXPECT_FALSE(run({"scramble", "shipped", "twice"}));
}

} // namespace
} // namespace brisko
