/*
 * Checks how pictures are found, drawn, downloaded and released by putting images on the stage and
 * reading back the colour of single pixels. The fixture supplies a grey default picture, a green
 * one of 30 by 20 and a resource address, while HeldHttp keeps each request open until the test
 * answers it. That lets a test change or remove an image between a request and its answer.
 */
#include "components/DownloadImage.h"
#include "components/Tools.h"
#include "components/figures/GraphicNumber.h"
#include "model/config/IOSAccountModelLocator.h"
#include "model/config/IOSSettingsModelLocator.h"
#include "platform/display/Screen.h"
#include "services/ResourcePath.h"
#include "tests/support/ArtLibraries.h"
#include "tests/support/HeldHttp.h"
#include "tests/support/OnStage.h"
#include "tests/support/TemporaryDevice.h"
#include "tests/support/Warnings.h"

#include <gtest/gtest.h>

namespace brisko {
namespace {

using test::onStage;
using test::pictureFile;
using test::runFrames;

// What a pixel reads where no picture covers it.
constexpr Rgb NOTHING = 0x000000;
constexpr Rgb DEFAULT = 0x808080;
constexpr Rgb RED = 0xFF0000;
constexpr Rgb GREEN = 0x00FF00;
constexpr Rgb BLUE = 0x0000FF;

// Runs frames first, so that changes just made are on the screen, and masks out the alpha byte so
// that the result compares with the constants above.
Rgb colorAt(int x = 1, int y = 1) {
    runFrames();
    return Screen::photograph().pixel(x, y) & 0xFFFFFF;
}

class ImageTest : public testing::Test {
protected:
    ImageTest() {
        test::addArtLibrary("commonAssets", {{"default/default_smallcard.png", pictureFile(90, 90, DEFAULT)}});
        test::addArtLibrary("taskAssets", {{"map.png", pictureFile(30, 20, GREEN)}});
        const auto record = std::make_shared<OperatorInfo>();
        record->resourceUrl = "http://operator/";
        IOSSettingsModelLocator::getInstance().operator_ = record;
    }

    /// A blue square of 10 px with a transparent margin of 10 px.
    static Ref<BitmapData> framedPicture() {
        const Ref<BitmapData> picture = make<BitmapData>(30, 30);
        picture->draw(BitmapData(10, 10, 0xFF000000 | BLUE), QTransform::fromTranslate(10, 10));
        return picture;
    }

    test::TemporaryDevice device;
    test::HeldHttp http;
    test::Warnings warnings;
};

// A missing picture falls back to the default source; once that is cleared too, red marks the gap.
// A null source is no error and leaves the place empty.
TEST_F(ImageTest, TakesEachPicturesSizeAndMarksAMissingOne) {
    BitmapImage* image = onStage<BitmapImage>("Art('taskAssets/none.png')");
    EXPECT_EQ(colorAt(), DEFAULT);
    image->setSource("Art('taskAssets/map.png')");
    EXPECT_EQ(colorAt(), GREEN);
    EXPECT_EQ(image->getBounds(nullptr), QRectF(0, 0, 30, 20));

    image->setDefaultSource({});
    image->setSource("Art('taskAssets/none.png')");
    EXPECT_EQ(colorAt(), RED);
    image->setSource(nullptr);
    EXPECT_EQ(colorAt(), NOTHING);
}

TEST_F(ImageTest, ANineSliceKeepsItsBorders) {
    BitmapImage* image = onStage<BitmapImage>(framedPicture());
    // Plain stretching multiplies the 10 px margin by 300 / 30 = 10 across, so it reaches x = 100
    // and covers the point at 15.
    image->setActualSize(300, 90);
    EXPECT_EQ(colorAt(15, 15), NOTHING);
    // With the slice the margins stay 10 px wide and the blue middle fills x from 10 to 290 and y
    // from 10 to 80. So 15 and 285 are blue, while 295 lies in the right margin.
    image->setScale9Rect(QRect(10, 10, 10, 10));
    EXPECT_EQ(colorAt(15, 15), BLUE);
    EXPECT_EQ(colorAt(285, 75), BLUE);
    EXPECT_EQ(colorAt(295, 75), NOTHING);
}

TEST_F(ImageTest, TransparentMarginsLetTapsThroughOnRequest) {
    BitmapImage* image = onStage<BitmapImage>(framedPicture());
    const test::EventCount clicks(image, MouseEvent::CLICK);
    // With the switch on, the tap at 5 hits the transparent margin and is not counted, but the one
    // at 15 hits the blue. With it off the margin counts again, which makes two clicks.
    image->setAvoidPngTransparnetInteractive(true);
    runFrames();
    gestures::tap({5, 5});
    EXPECT_EQ(clicks.count, 0);
    gestures::tap({15, 15});
    image->setAvoidPngTransparnetInteractive(false);
    gestures::tap({5, 5});
    EXPECT_EQ(clicks.count, 2);
}

TEST_F(ImageTest, ALoadForAnEarlierSourceIsIgnored) {
    device.addToBundle("a.png", pictureFile(8, 8, RED));
    BitmapImage* image = onStage<BitmapImage>("a.png");
    // The source changes while a.png is still loading, so the late result must not replace the
    // map.
    image->setSource("Art('taskAssets/map.png')");
    MainLoop::settle();
    EXPECT_EQ(colorAt(), GREEN);

    image->setSource("a.png");
    // Until the load is finished the default stands in, not the previous picture.
    EXPECT_EQ(colorAt(), DEFAULT);
    MainLoop::settle();
    EXPECT_EQ(colorAt(), RED);
    EXPECT_EQ(image->width(), 8);
}

TEST_F(ImageTest, WhatTheBundleLacksIsDownloadedOnce) {
    onStage<DownloadImage>("card/1.png");
    MainLoop::settle();
    ASSERT_EQ(http.count(), 1u);
    EXPECT_EQ(http.request(0).url, "http://operator/card/1.png");
    EXPECT_EQ(colorAt(), DEFAULT);
    http.answer(0, pictureFile(8, 8, BLUE));
    EXPECT_EQ(colorAt(), BLUE);

    // The second image shares the address and is moved to x = 100, so that pixel 101 belongs to it
    // alone. It must show the picture without a second request.
    onStage<DownloadImage>("card/1.png")->setX(100);
    MainLoop::settle();
    EXPECT_EQ(colorAt(101), BLUE);
    EXPECT_EQ(http.count(), 1u);
}

TEST_F(ImageTest, ADownloadOutlivedByItsSourceOrItsImageShowsNothing) {
    DownloadImage* image = onStage<DownloadImage>("card/1.png");
    MainLoop::settle();
    image->setSource("card/2.png");
    MainLoop::settle();
    // Request 0 belongs to the source that has been replaced, so its answer must leave the default
    // in place while request 1 is open.
    http.answer(0, pictureFile(8, 8, BLUE));
    EXPECT_EQ(colorAt(), DEFAULT);

    image->removeFromParent();
    // The answer arrives after the image has left the stage, and must neither fail nor draw.
    http.answer(1, pictureFile(8, 8, BLUE));
    EXPECT_EQ(colorAt(), NOTHING);
}

TEST_F(ImageTest, NothingIsDownloadedForABadAddressOrDuringReview) {
    onStage<DownloadImage>("../../outside.png");
    onStage<DownloadImage>("Art('taskAssets/none.png')");
    MainLoop::settle();
    // Set after the first two addresses have settled, so that their lack of requests is not owed
    // to this flag.
    IOSAccountModelLocator::getInstance().currentClientIsChecking = true;
    onStage<DownloadImage>("card/1.png");
    MainLoop::settle();
    EXPECT_EQ(http.count(), 0u);
    EXPECT_EQ(colorAt(), DEFAULT);
}

// One name climbs out by its parent steps, the other is an absolute path. Both must end in the
// default picture and a warning, without reaching the download queue.
TEST_F(ImageTest, APictureNamedOutsideItsFolderShowsTheDefaultAndIsNotFetched) {
    onStage<DownloadImage>(ResourcePath::getSmallCard("a/../../../../../tmp/x"));
    onStage<DownloadImage>(ResourcePath::getBigCard("/tmp/x"))->setX(100);
    MainLoop::settle();
    EXPECT_EQ(http.count(), 0u);
    EXPECT_EQ(colorAt(), DEFAULT);
    EXPECT_EQ(colorAt(101), DEFAULT);
    EXPECT_TRUE(warnings.mention("leads out of its folder"));
    EXPECT_FALSE(warnings.mention("Security Error")) << "no download was queued for the refused address";
}

TEST_F(ImageTest, AHiddenScreenGivesUpOnlyItsOwnPicturesAndGetsThemBack) {
    Component* screen = onStage<Component>();
    BitmapImage* kept = screen->add<BitmapImage>({}, "Art('commonAssets/default/default_smallcard.png')");
    BitmapImage* nested = kept->add<BitmapImage>({}, "Art('taskAssets/map.png')");
    // A weak reference, so that the test does not itself keep alive the pixels whose release it
    // checks.
    const Weak<BitmapData> pixels = nested->bitmapData();
    runFrames();

    // Grey shows that the outer picture, the shared default, was kept while the nested one above
    // it gave up its pixels.
    Tools::clearPanelBitmapData(screen);
    EXPECT_FALSE(pixels);
    EXPECT_EQ(colorAt(), DEFAULT);
    Tools::addPanelBitmapData(screen);
    EXPECT_EQ(colorAt(), GREEN);

    // Two pictures with the same source must survive the clearing: one because it is not inside
    // this screen, the other because it has a nine-slice grid.
    const Ref<BitmapImage> onAnotherScreen = make<BitmapImage>(nested->source());
    BitmapImage* sliced = screen->add<BitmapImage>({}, nested->source());
    sliced->setScale9Rect(QRect(5, 5, 5, 5));
    Tools::clearPanelBitmapData(screen);
    EXPECT_TRUE(sliced->bitmapData());
    EXPECT_EQ(onAnotherScreen->bitmapData()->width(), 30);
}

TEST_F(ImageTest, PictureNumbersStandSideBySideCentredOnTheTallest) {
    test::addArtLibrary("numberGraphicAssets", {{"1.png", pictureFile(10, 27, RED)},
                                                {"斜杠.png", pictureFile(6, 20, BLUE)},
                                                {"big/1big.png", pictureFile(20, 40)}});
    GraphicNumber2* fraction = onStage<GraphicNumber2>();
    fraction->setValue("1x/1");
    // The x has no picture and takes no room, so the width is 10 + 6 + 10 = 26, and the tallest
    // digit gives the height of 27.
    EXPECT_EQ(fraction->getBounds(nullptr), QRectF(0, 0, 26, 27));
    // The slash is 20 high and starts at (27 - 20) / 2 = 3.5, rounded down: row 2 is still empty
    // and row 3 is blue.
    EXPECT_EQ(colorAt(12, 2), NOTHING);
    EXPECT_EQ(colorAt(12, 3), BLUE);
    fraction->setValue("x");
    EXPECT_EQ(colorAt(), NOTHING);
    EXPECT_EQ(warnings.lines.size(), 1) << "a missing character is looked up once";

    const Ref<GraphicBigNumber> big = make<GraphicBigNumber>();
    // A negative number draws nothing, whereas 11 takes two pictures of 20 px.
    big->setValue(-1);
    EXPECT_EQ(big->width(), 0);
    big->setValue(11);
    EXPECT_EQ(big->width(), 40);
}

} // namespace
} // namespace brisko
