/*
 * Hands out the bundle's pictures by name from a cache that lasts for the whole run, so that equal
 * names share one BitmapData.
 */
#include "platform/content/EmbeddedPictures.h"

#include "platform/core/Diagnostics.h"
#include "platform/core/Singleton.h"
#include "platform/display/BitmapData.h"
#include "platform/io/File.h"

#include <map>

namespace brisko {
namespace {

struct DecodedPictures : std::map<QString, Ref<BitmapData>> {};

} // namespace

Ref<BitmapData> embeddedPicture(const QString& name) {
    Ref<BitmapData>& picture = immortal<DecodedPictures>()[name];
    // A null entry counts as not yet tried: the next call for that name tries again and, on
    // failure, warns again.
    if (!picture)
        picture = BitmapData::decodeLater(
            [file = File::inApplication("embedded/" + name + ".png")] { return file.read().value_or(QByteArray()); });
    if (!picture)
        debugLine("Warning:: missing or damaged embedded picture:: " + name);
    return picture;
}

} // namespace brisko
