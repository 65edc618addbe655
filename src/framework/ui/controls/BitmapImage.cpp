/*
 * Shows one picture that comes from a key, an address or a skin at hand. setSource empties the
 * image and picks the way to fill it; an address that is not at hand is requested, with the
 * default picture in its place meanwhile. Answers are compared with the current source, so one for
 * an earlier address is ignored. Each change of picture asks for a layout, which stretches the
 * bitmap and renews its grid and tap area.
 */
#include "framework/ui/controls/BitmapImage.h"

#include "framework/load/ResourceArtLibrary.h"
#include "framework/load/ResourceManager.h"
#include "framework/utils/ColorUtil.h"
#include "framework/utils/DisplayUtil.h"

namespace brisko {
namespace {

constexpr double FAILURE_MARK_SIZE = 3;

} // namespace

void BitmapImage::setSource(const ImageSource& source) {
    // The same source is skipped only while some picture is shown, be it the default one. After
    // clearImage, setting it again goes through the whole path.
    if (source == source_ && bitmapData())
        return;
    source_ = source;
    showPicture(nullptr);
    if (source_.isPictureKey())
        showKey(source_.text());
    else if (!source_.text().isEmpty())
        showAddress(source_.text());
    else if (source_.picture())
        showPicture(DisplayUtil::getBitmapData(source_.picture().create()));
}

void BitmapImage::setScale9Rect(const std::optional<QRect>& grid) {
    if (std::exchange(scale9Rect_, grid) != grid)
        invalidateDisPlayList();
}

void BitmapImage::setAvoidPngTransparnetInteractive(bool avoid) {
    if (std::exchange(avoidsTransparent_, avoid) != avoid)
        setHitArea(avoid ? opaqueArea() : std::nullopt);
}

BitmapData* BitmapImage::bitmapData() const {
    return image_->bitmapData();
}

void BitmapImage::clearImage() {
    if (!bitmapData())
        return;
    // No new layout: the image keeps its size while it is empty.
    image_->setBitmapData(nullptr);
    // The tap area was derived from the picture that has just been dropped.
    if (avoidsTransparent_)
        setHitArea(std::nullopt);
    ResourceArtLibrary::deleteBitmapdata(source_.text());
}

void BitmapImage::init() {
    Component::init();
    // setSource needs image_, so the source given to the constructor waits until here.
    setSource(std::exchange(source_, {}));
}

void BitmapImage::createChildren() {
    image_ = addNew<Bitmap>();
}

void BitmapImage::measure() {
    const QRect picture = bitmapData() ? bitmapData()->rect() : QRect();
    setMeasuredWidth(picture.width());
    setMeasuredHeight(picture.height());
}

void BitmapImage::updateDisplayList() {
    Component::updateDisplayList();
    image_->setScale9Grid(grid());
    // Drops the scale left by an earlier stretch without a grid before the new size is set.
    if (image_->scale9Grid())
        image_->setScale(1);
    image_->setWidth(width());
    image_->setHeight(height());
    if (avoidsTransparent_)
        setHitArea(opaqueArea());
}

void BitmapImage::onLoadcomplete(const LoadResult& result) {
    if (result.id == source_.text())
        showContent(result.content);
}

void BitmapImage::onLoadFailed(const QString& address) {
    if (address == source_.text())
        onFailed();
}

void BitmapImage::showContent(const Content& content) {
    if (const Ref<BitmapData> picture = DisplayUtil::getBitmapData(content.display)) {
        showPicture(picture);
        validateNow();
    }
}

void BitmapImage::showPicture(BitmapData* picture) {
    if (std::exchange(failureMarked_, false))
        graphics().clear();
    image_->setBitmapData(picture);
    invalidateDisPlayList();
}

void BitmapImage::showKey(const QString& key) {
    showPicture(Skin(key).picture());
    if (!bitmapData()) {
        showDefault();
        onFailed();
    }
}

void BitmapImage::showAddress(const QString& address) {
    if (ResourceManager::hasLoaded(address)) {
        showPicture(DisplayUtil::getBitmapData(ResourceManager::getResource(address).display));
    } else if (ResourceArtLibrary::hasResource(address)) {
        showPicture(ResourceArtLibrary::getBitmapdata(address));
    } else {
        // Comes before the request: if loadItem answered at once, showing the default afterwards
        // would replace the loaded picture.
        showDefault();
        ResourceManager::loadItem(address, {this, &BitmapImage::onLoadcomplete}, useCache_,
                                  {this, &BitmapImage::onLoadFailed});
    }
}

void BitmapImage::showDefault() {
    if (!defaultSource_.isEmpty())
        showPicture(ResourceArtLibrary::getBitmapdata(defaultSource_));
}

void BitmapImage::onFailed() {
    // The mark is drawn only when there is no default picture, and once until showPicture clears
    // it.
    if (defaultSource_.isEmpty() && !std::exchange(failureMarked_, true))
        graphics().beginFill(ColorUtil::RGB_RED).drawRect(0, 0, FAILURE_MARK_SIZE, FAILURE_MARK_SIZE).endFill();
    validateNow();
}

std::optional<QRect> BitmapImage::grid() const {
    const QMargins& borders = source_.picture().borders();
    // A grid set by the caller wins over the skin's borders. With neither, the result is empty and
    // the picture is stretched as a whole.
    if (scale9Rect_ || borders.isNull() || !bitmapData())
        return scale9Rect_;
    // A picture of 100 by 60 with borders of 10 has its centre cell at 10, 10 with a size of 80 by
    // 40.
    return bitmapData()->rect().marginsRemoved(borders);
}

/// In the picture's own pixels. A nine-slice keeps its margins as it grows.
std::optional<QRectF> BitmapImage::opaqueArea() const {
    const BitmapData* picture = bitmapData();
    if (!picture)
        return std::nullopt;
    const QRectF opaque = picture->opaqueBounds();
    if (!grid() || opaque.isEmpty())
        return opaque;
    // Only the far edges move: if a picture 100 wide is opaque from 5 to 95 and is shown 200 wide,
    // the area runs from 5 to 195.
    return opaque.adjusted(0, 0, width() - picture->width(), height() - picture->height());
}

} // namespace brisko
