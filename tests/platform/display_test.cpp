/*
 * Builds display trees and checks the pixels they produce. Changes to sprites on the shared Stage
 * collect in Damage, Screen::update repaints what they touched, and Screen::photograph paints the
 * whole stage afresh, which makes it the yardstick for update. Tests of repainting therefore
 * update once before a change, so that the second update has to notice that change by itself.
 */
#include "platform/display/Bitmap.h"
#include "platform/display/Damage.h"
#include "platform/display/PictureCache.h"
#include "platform/display/Screen.h"
#include "platform/display/Stage.h"
#include "platform/display/StripWindow.h"
#include "platform/time/MainLoop.h"
#include "platform/time/Random.h"

#include <QBuffer>
#include <QPainter>
#include <gtest/gtest.h>

namespace brisko {
namespace {

constexpr QRgb BLACK = 0xFF000000;
constexpr QRgb RED = 0xFFFF0000;
constexpr QRgb BLUE = 0xFF0000FF;

// The box is drawn at its own origin and then moved, so a later setX shifts it as a whole. The
// parent holds it, so the plain pointer lasts as long as the parent keeps the box or a Ref is
// taken.
Sprite* addBox(Sprite& parent, const QRectF& frame, Rgb color = RED) {
    auto* box = parent.addNew<Sprite>();
    box->setPosition(frame.topLeft());
    box->graphics().beginFill(color).drawRect(0, 0, frame.width(), frame.height());
    return box;
}

// The result is the largest step in a single colour channel, 0 to 255. Both images must have the
// same size and format, because the measures of a are used for b as well.
int largestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), a.bytesPerLine()) != 0)
            for (int i = 0; i < a.bytesPerLine(); ++i)
                largest = std::max(largest, std::abs(a.constScanLine(y)[i] - b.constScanLine(y)[i]));
    return largest;
}

// Draws 9 and 10 both land in the default case, so moving to another parent comes up twice as
// often as any other change. It is also what brings back a sprite that case 6 removed.
void changeAtRandom(Sprite& sprite, Sprite& other) {
    switch (Random::below(11)) {
    case 0: return sprite.setPosition(QPointF(Random::below(120), Random::below(120)));
    // A hidden sprite always reappears, while a visible one is hidden half the time.
    case 1: return sprite.setVisible(!sprite.visible() || Random::below(2));
    case 2: return sprite.setAlpha(Random::below(5) / 4.0);
    case 3: return sprite.setScaleX(Random::below(2) ? -1 : 2);
    case 4: return sprite.setFilters(Random::below(2) ? Filters{DropShadowFilter{}, GlowFilter{}} : Filters{});
    case 5: return sprite.setClipRect(Random::below(2) ? std::optional(QRectF(0, 0, 60, 60)) : std::nullopt);
    case 6: return sprite.removeFromParent();
    case 7: return sprite.setRotation(90 * Random::below(4));
    case 8: sprite.graphics().clear().beginFill(Random::below(1 << 24)).drawRect(0, 0, Random::below(80), 40); break;
    default:
        // A sprite must not go into its own descendant, as that would close a loop in the tree.
        if (!sprite.contains(&other))
            other.addChildAt(&sprite, Random::below(3));
    }
}

TEST(Painting, WhatChangedGivesTheSamePixelsAsEverything) {
    Stage& stage = Stage::getInstance();
    stage.setStageSize({240, 240});
    // The Refs keep sprites alive while they are off the stage.
    std::vector<Ref<Sprite>> sprites;
    for (int i = 0; i < 12; ++i)
        sprites.emplace_back(addBox(stage, QRectF(i * 15, i * 15, 50, 50), Random::below(1 << 24)));
    const auto any = [&]() -> Sprite& { return *sprites[Random::below(int(sprites.size()))]; };

    Screen screen;
    for (int frame = 0; frame < 1500; ++frame) {
        for (int changes = Random::below(4); changes > 0; --changes)
            changeAtRandom(any(), Random::below(2) ? any() : stage);
        screen.update();
        ASSERT_EQ(largestDifference(screen.image(), Screen::photograph()), 0) << "in frame " << frame;
    }
}

TEST(Painting, OnlyWhatCanBeSeenToChangeIsPainted) {
    Sprite* strip = addBox(Stage::getInstance(), {100, 100, 200, 30});
    strip->setClipRect(QRectF(0, 0, 200, 30));
    Sprite* words = addBox(*strip, {0, 0, 900, 30});
    Sprite* hidden = addBox(Stage::getInstance(), {0, 0, 640, 960});
    Sprite* insideHidden = addBox(*hidden, {0, 0, 50, 50});
    hidden->setVisible(false);
    // Empties what building the tree has recorded, so the calls below see just the later changes.
    Damage::take();

    // Neither moving a child of a hidden sprite nor setting a position to its present value
    // changes the screen.
    insideHidden->setX(10);
    strip->setX(100);
    EXPECT_TRUE(Damage::take().isEmpty());
    // words is 900 wide, but the damage is the strip's clip of 200 by 30 at 100,100, grown by two
    // pixels on each side.
    words->setX(-40);
    EXPECT_EQ(Damage::take().boundingRect(), QRect(98, 98, 204, 34));
}

TEST(Painting, OnlyWhatIsSolidHidesWhatChangesBehindIt) {
    Sprite& layer = *Stage::getInstance().addNew<Sprite>();
    Sprite* behind = addBox(layer, {50, 50, 10, 10});
    // The blue part leaves a clear rim five pixels wide. The nine-part scaling keeps that width,
    // so the panel is solid from 5 to 194 and covers the box at 50,50.
    const auto rimmed = make<BitmapData>(40, 40);
    rimmed->draw(*make<BitmapData>(30, 30, BLUE), QTransform::fromTranslate(5, 5));
    Bitmap* panel = layer.addNew<Bitmap>(rimmed);
    panel->setScale9Grid(QRect(10, 10, 20, 20));
    panel->setWidth(200);
    panel->setHeight(200);

    Screen screen;
    const auto showsAChange = [&] {
        screen.update();
        behind->setX(behind->x() + 1);
        const bool painted = screen.update();
        EXPECT_EQ(screen.image(), Screen::photograph());
        return painted;
    };
    EXPECT_FALSE(showsAChange());
    layer.setAlpha(0.5);
    EXPECT_TRUE(showsAChange());
    layer.setAlpha(1);
    // At y 0 the top rows of the box lie under the clear rim. Three calls have moved it from x 50
    // to 53, so it shows at 58,2.
    behind->setY(0);
    EXPECT_TRUE(showsAChange());
    EXPECT_EQ(screen.image().pixel(58, 2), RED);
}

TEST(Painting, AScaledWindowShowsNoGapsBetweenPicturesAndNoTrails) {
    Sprite& row = *Stage::getInstance().addNew<Sprite>();
    const auto tile = make<BitmapData>(33, 33, RED);
    for (int column = 0; column < 10; ++column)
        row.addNew<Bitmap>(tile)->setX(33 * column);

    // At 0.7 a tile is 23.1 pixels wide, so the joints fall between pixels, where black could
    // shine through.
    Screen screen(0.7);
    for (int step = 0; step < 20; ++step) {
        row.setPosition({step * 0.9, 0});
        screen.update();
        // The row ends at 231 in the first step and starts just under 12 in the last, so these
        // columns lie inside it throughout.
        for (int x = 14; x < 230; ++x)
            ASSERT_EQ(screen.image().pixel(x, 10), RED) << x;
    }
    // The ten bitmaps share this tile, so one drawing has to repaint them all.
    tile->draw(*make<BitmapData>(33, 33, BLUE));
    screen.update();
    EXPECT_EQ(screen.image().pixel(100, 10), BLUE);
    row.setVisible(false);
    screen.update();
    for (int x = 0; x < screen.image().width(); ++x)
        ASSERT_EQ(screen.image().pixel(x, 10), BLACK) << x;
}

TEST(Painting, ATurnedGlowLooksAsIfItWerePaintedWhole) {
    // A ring, empty in its middle and corners, which the painter may leave out.
    QImage ring(400, 400, QImage::Format_ARGB32_Premultiplied);
    ring.fill(0);
    {
        // The block ends the painter before the ring's pixels are used.
        QPainter painter(&ring);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(255, 200, 80, 200), 40));
        painter.drawEllipse(QPointF(200, 200), 150, 150);
    }
    Stage& stage = Stage::getInstance();
    stage.setStageSize({400, 400});
    addBox(stage, {0, 0, 400, 400}, 0x203040);
    Sprite* glowing = stage.addNew<Sprite>();
    Bitmap* glow = glowing->addNew<Bitmap>(make<BitmapData>(ring));
    glowing->setPosition({200, 200});
    glow->setPosition({-200, -200});

    for (const auto& [degrees, scale] : {std::pair(17.0, 1.3), std::pair(95.0, 0.4), std::pair(200.0, 0.9)}) {
        glowing->setRotation(degrees);
        glowing->setScale(scale);
        QImage whole(400, 400, QImage::Format_RGB32);
        whole.fill(0xFF203040);
        QPainter painter(&whole);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        // Qt applies the left factor first: the ring is shifted until its middle lies on the
        // origin, then scaled, turned and moved to 200,200.
        painter.setTransform(glow->transform() * glowing->transform());
        painter.drawImage(0, 0, ring);
        painter.end();
        // Where the clip splits a row, the smoothed lookup rounds a little differently on a sharp edge.
        EXPECT_LE(largestDifference(Screen::photograph(), whole), 16) << degrees;
    }
}

TEST(Painting, ATurnedPictureShowsWhatIsDrawnIntoItsEmptyMiddle) {
    // Only a corner is filled, so the middle is left out until something is drawn there.
    const auto corner = make<BitmapData>(400, 400);
    corner->draw(*make<BitmapData>(40, 40, RED));
    Stage::getInstance().setStageSize({400, 400});
    Sprite* turned = Stage::getInstance().addNew<Sprite>();
    // The picture's middle sits on the sprite's origin, so the patch drawn around its pixel
    // 200,200 stays at stage point 200,200 under any turn, mirroring or scale.
    turned->addNew<Bitmap>(corner)->setPosition({-200, -200});
    turned->setPosition({200, 200});
    turned->setRotation(30);
    turned->setScaleX(-0.9);
    turned->setScaleY(0.9);

    for (const double windowScale : {1.0, 1.5}) {
        for (const Filters& filters : {Filters{}, Filters{GlowFilter{}}}) {
            turned->setFilters(filters);
            Screen screen(windowScale);
            screen.update();
            // A fresh colour in each round, because the patch from the round before is still in
            // the picture.
            const Rgb color = Random::below(1 << 24);
            corner->draw(*make<BitmapData>(20, 20, 0xFF000000 | color), QTransform::fromTranslate(190, 190));
            screen.update();
            EXPECT_EQ(screen.image().pixel((QPointF(200, 200) * windowScale).toPoint()), 0xFF000000 | color)
                << windowScale << filters.size();
        }
    }
}

TEST(Painting, FiltersChangeThePixelsTheyShould) {
    struct Case {
        Filter filter;
        QPoint at;
        QRgb expected;
    };
    // The box covers 100 to 139, so column 99 is just outside and 100 just inside. A strength of 8
    // drives the glow to full blue. The shadow moves 20 to the right and covers 120 to 159, which
    // includes 150. The blur averages columns 98 to 100, one of them red: 255 / 3 is 0x55. The
    // matrix feeds red into the blue output and keeps alpha.
    const Case cases[] = {
        {GlowFilter{.color = BLUE, .strength = 8}, {99, 120}, BLUE},
        {GlowFilter{.color = BLUE, .strength = 8}, {100, 120}, RED},
        {GlowFilter{.color = BLUE, .strength = 8, .inner = true}, {100, 120}, BLUE},
        {GlowFilter{.color = BLUE, .strength = 8, .inner = true}, {99, 120}, BLACK},
        {DropShadowFilter{.distance = 20, .angle = 0, .color = BLUE}, {150, 120}, BLUE},
        {BlurFilter{.blurX = 2, .blurY = 0}, {99, 120}, 0xFF550000},
        {ColorMatrixFilter{{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0}}, {120, 120}, BLUE},
    };
    Sprite* box = addBox(Stage::getInstance(), {100, 100, 40, 40});
    for (const Case& each : cases) {
        box->setFilters({each.filter});
        EXPECT_EQ(Screen::photograph().pixel(each.at), each.expected) << "case " << &each - cases;
    }
}

TEST(Bitmap, NineSliceKeepsItsCornersAndFollowsItsPixels) {
    const Ref<BitmapData> data = make<BitmapData>(30, 30, RED);
    data->draw(*make<BitmapData>(10, 10, BLUE), QTransform::fromTranslate(10, 10));
    auto* bitmap = Stage::getInstance().addNew<Bitmap>(data);
    // The grid is exactly the blue middle. The red border keeps its ten pixels when scaled, so at
    // 200 by 100 blue runs from 10 to 189 across and from 10 to 89 down.
    bitmap->setScale9Grid(QRect(10, 10, 10, 10));
    bitmap->setWidth(200);
    bitmap->setHeight(100);

    Screen screen;
    screen.update();
    EXPECT_EQ(screen.image().pixel(10, 10), BLUE);
    EXPECT_EQ(screen.image().pixel(189, 89), BLUE);
    EXPECT_EQ(screen.image().pixel(190, 89), RED);

    // A bitmap whose data is disposed shows nothing, and update has to repaint the place it
    // filled.
    data->dispose();
    screen.update();
    EXPECT_EQ(screen.image().pixel(10, 10), BLACK);
}

TEST(BitmapData, FindsItsOpaquePartAndRefusesForeignBytes) {
    const Ref<BitmapData> data = make<BitmapData>(50, 50);
    EXPECT_TRUE(data->opaqueBounds().isEmpty());
    const Ref<Sprite> source = make<Sprite>();
    addBox(*source, {5, 10, 20, 30});
    data->draw(*source);
    EXPECT_EQ(data->opaqueBounds(), QRect(5, 10, 20, 30));

    // The first is an image, but of a format that decode does not accept; the second has the PNG
    // signature and no picture behind it.
    EXPECT_FALSE(BitmapData::decode("<svg xmlns='http://www.w3.org/2000/svg' width='9' height='9'/>"));
    EXPECT_FALSE(BitmapData::decode("\x89PNG\r\n\x1a\n cut short"));
}

TEST(BitmapData, AFilesPixelsComeBackAfterTheCacheDroppedThemButADrawingStays) {
    QBuffer file;
    make<BitmapData>(8, 8, RED)->image().save(&file, "png");
    int reads = 0;
    const auto readFile = [&] { return ++reads, file.data(); };
    const auto kept = BitmapData::decodeLater(readFile);
    const auto drawnOn = BitmapData::decodeLater(readFile);
    drawnOn->draw(*make<BitmapData>(4, 4, BLUE));
    // Reads made while preparing do not count. The next look at kept must be served from the
    // cache.
    reads = 0;
    EXPECT_EQ(kept->pixel(0, 0), RED);
    EXPECT_EQ(reads, 0);

    // Forty pictures of 640 by 960 at four bytes make about 98 MB and push out the small ones.
    // kept then reads its file again, the one read counted. drawnOn must not, as the file knows
    // nothing of its blue corner.
    for (quint64 other = 0; other < 40; ++other)
        PictureCache::get({other, {}}, [] { return QImage(640, 960, QImage::Format_RGB32); });
    EXPECT_EQ(kept->pixel(0, 0), RED);
    EXPECT_EQ(drawnOn->pixel(0, 0), BLUE);
    EXPECT_EQ(drawnOn->pixel(7, 7), RED);
    EXPECT_EQ(reads, 1);
}

TEST(StripWindow, ShowsTheStripWrappedAround) {
    const Ref<Sprite> strip = make<Sprite>();
    addBox(*strip, {0, 0, 20, 20}, RED);
    addBox(*strip, {0, 20, 20, 20}, BLUE);
    Stage::getInstance().addNew<StripWindow>(strip, QSize(20, 20));
    // 125 wrapped at the strip's height of 40 leaves 5, so red begins at row 5 and the rows above
    // show the blue end of the copy before. The window stops at row 20.
    strip->setY(3 * 40 + 5);
    MainLoop::advance(40);

    const QImage shown = Screen::photograph();
    EXPECT_EQ(shown.pixel(10, 4), BLUE);
    EXPECT_EQ(shown.pixel(10, 5), RED);
    EXPECT_EQ(shown.pixel(10, 20), BLACK);
}

TEST(Sprite, TellsASubtreeOfTheStageEvenWhenAListenerChangesIt) {
    const Ref<Sprite> parent = make<Sprite>();
    const Ref<Sprite> first = parent->addNew<Sprite>();
    const Ref<Sprite> second = parent->addNew<Sprite>();
    // Adding the parent reaches first, whose listener takes second out before the call is over.
    // second must then not count as on the stage, and its Ref keeps it alive.
    first->addEventListener(Event::ADDED_TO_STAGE, second.get(), &Sprite::removeFromParent);

    Stage::getInstance().addChild(parent);
    EXPECT_TRUE(first->stage());
    EXPECT_FALSE(second->stage());
    parent->removeFromParent();
    EXPECT_FALSE(first->stage());
    // parent contains first, so adding it there would close a loop and is refused.
    EXPECT_THROW(first->addChild(parent), std::invalid_argument);
}

} // namespace
} // namespace brisko
