/*
 * Visits the picture-keyed images below a root. Both public calls share that walk and differ in
 * the treatment they pass to it. release() empties an image and restore() sets the image's own
 * source again, so the source must outlast the emptying.
 */
#include "components/Tools.h"

#include "framework/ui/controls/BitmapImage.h"

#include <algorithm>
#include <stdexcept>

namespace brisko {
namespace {

constexpr QStringView KEPT_LIBRARIES[] = {u"Art('commonAssets", u"Art('gameAssets", u"Art('loginAsset",
                                          u"Art('cardAssets"};

using Treatment = void (*)(BitmapImage&);

void release(BitmapImage& image) {
    const auto isFrom = [&](QStringView library) { return image.source().text().contains(library); };
    if (image.bitmapData() && !image.scale9Rect() && std::ranges::none_of(KEPT_LIBRARIES, isFrom))
        image.clearImage();
}

// An image that still has its data is passed over, so those that release() spared are not loaded
// again.
void restore(BitmapImage& image) {
    if (!image.bitmapData())
        image.setSource(image.source());
}

void treatKeyedImages(DisplayObject* root, Treatment treat) {
    const auto* container = dynamic_cast<Sprite*>(root);
    if (!container)
        return;
    // Loops over a copy, so that a treatment that changes the children cannot upset the iteration.
    for (DisplayObject* child : std::vector(container->children())) {
        if (auto* image = dynamic_cast<BitmapImage*>(child); image && image->source().isPictureKey())
            treat(*image);
        treatKeyedImages(child, treat);
    }
}

void walk(DisplayObject* root, Treatment treat, const char* failure) {
    try {
        treatKeyedImages(root, treat);
    } catch (...) {
        // The first failure ends the walk and leaves the images after it untreated; its cause
        // travels nested in the new error.
        std::throw_with_nested(std::runtime_error(failure));
    }
}

} // namespace

void Tools::clearPanelBitmapData(DisplayObject* root) {
    walk(root, release, "clearPanelBitmapData ERROR!!!");
}

void Tools::addPanelBitmapData(DisplayObject* root) {
    walk(root, restore, "addPanelBitmapData ERROR!!!");
}

} // namespace brisko
