/*
 * Turns a file's bytes into a displayable object, an art library or an error. Bytes with the
 * package signature become a MovieClip if the archive holds a timeline and a PictureLibrary
 * otherwise; other bytes are tried as a picture. The accessors then sort out which kind of display
 * object resulted.
 */
#include "platform/content/Content.h"

#include "platform/content/DigestList.h"
#include "platform/content/MovieClip.h"
#include "platform/content/Package.h"
#include "platform/content/PictureLibrary.h"
#include "platform/content/Timeline.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"

namespace brisko {
namespace {

const QString timelineName = "timeline.json";
const QString notListed = "The file failed the integrity check";

Content decodePackage(const QByteArray& bytes) {
    std::unique_ptr<Package> package = Package::open(bytes);
    if (!package)
        return {.error = "The package is damaged"};
    if (!package->names().contains(timelineName))
        return {.library = make<PictureLibrary>(std::move(package))};

    // The timeline has to be read before the package is moved into the library below. An
    // unreadable entry becomes empty text, which parse() refuses because its frame count is 0.
    auto timeline = Timeline::parse(package->read(timelineName).value_or(QByteArray()));
    if (!timeline)
        return {.error = "The clip's timeline is damaged"};
    return {.display = make<MovieClip>(std::move(*timeline), make<PictureLibrary>(std::move(package)))};
}

} // namespace

Content Content::decode(const QByteArray& bytes, Verify verify) {
    const bool isPackage = Package::hasSignature(bytes);
    // The digest is checked before the archive is opened, so an unlisted package never reaches the
    // unzipping code.
    if ((isPackage || verify == Verify::Everything) && !DigestList::accepts(bytes))
        return {.error = notListed};
    return isPackage ? decodePackage(bytes) : decodePicture(bytes);
}

Content Content::decodePicture(const QByteArray& bytes) {
    if (const Ref<BitmapData> picture = BitmapData::decode(bytes))
        return {.display = make<Bitmap>(picture)};
    return {.error = "The file is not a valid picture"};
}

Content Content::verifyScript(const QByteArray& bytes) {
    return DigestList::accepts(bytes) ? Content{.bytes = bytes} : Content{.error = notListed};
}

Ref<BitmapData> Content::picture() const {
    // The cast gives null for a clip and for an absent display alike, so callers need not check
    // for an error first.
    const auto* bitmap = dynamic_cast<Bitmap*>(display.get());
    return bitmap ? bitmap->bitmapData() : nullptr;
}

Ref<MovieClip> Content::clip() const {
    return dynamic_cast<MovieClip*>(display.get());
}

} // namespace brisko
