/*
 * Keeps made pictures in one shared QCache that counts their bytes as cost. get() makes a picture
 * only when its key is not found.
 */
#include "platform/display/PictureCache.h"

#include "platform/core/Singleton.h"

#include <QCache>

namespace brisko {

static size_t qHash(const PictureCache::Key& key, size_t seed) {
    return qHashMulti(seed, key.source, key.size, key.scaledSize);
}

namespace {

/// In bytes: about thirteen pictures as large as the stage.
constexpr qsizetype BUDGET = 32 << 20;
constexpr qsizetype LARGEST_SHARE = 4;

struct Cache : QCache<PictureCache::Key, QImage> {
    Cache() : QCache(BUDGET) {}
};

} // namespace

QImage PictureCache::get(const Key& key, const std::function<QImage()>& make) {
    if (const QImage* known = immortal<Cache>().object(key))
        return *known;
    const QImage made = make();
    // insert() drops a picture at once if it costs more than the whole budget, so the caller is
    // given `made` and not the cached object.
    immortal<Cache>().insert(key, new QImage(made), made.sizeInBytes() + qsizetype(sizeof(Key)));
    return made;
}

void PictureCache::remove(const Key& key) {
    immortal<Cache>().remove(key);
}

bool PictureCache::hasRoomFor(QSize size) {
    return double(size.width()) * size.height() * sizeof(QRgb) * LARGEST_SHARE <= double(immortal<Cache>().maxCost());
}

void PictureCache::setResolution(double pixelsPerUnit) {
    // At 2 pixels per unit the budget is four times as large; below 1 it does not shrink.
    immortal<Cache>().setMaxCost(qsizetype(BUDGET * std::max(1.0, pixelsPerUnit * pixelsPerUnit)));
}

} // namespace brisko
