/*
 * Turns the source a skin was made from into picture data or a display object. create() tries the
 * factory first, then a ready object, and last wraps what picture() finds in a bitmap.
 */
#include "framework/ui/core/Skin.h"

#include "framework/load/ResourceArtLibrary.h"
#include "framework/load/ResourceLibrary.h"
#include "platform/content/EmbeddedPictures.h"
#include "platform/display/Bitmap.h"

namespace brisko {

Skin::Skin(const QString& pictureKey) : pictureKey_(pictureKey) {}

Skin::Skin(const Ref<BitmapData>& picture) : given_(picture) {}

Skin::Skin(const Ref<DisplayObject>& object) : given_(object) {}

Skin Skin::embedded(const char* name) {
    Skin skin;
    skin.embeddedName_ = QString::fromUtf8(name);
    return skin;
}

Skin Skin::sliced(int left, int top, int right, int bottom) const {
    Skin skin = *this;
    skin.borders_ = {left, top, right, bottom};
    return skin;
}

// An embedded name goes before a key, and a key before given picture data. Null when the skin
// holds something else, such as a ready object.
Ref<BitmapData> Skin::picture() const {
    if (!embeddedName_.isEmpty())
        return embeddedPicture(embeddedName_);
    if (!pictureKey_.startsWith(u"Art("))
        return dynamic_cast<BitmapData*>(given_.get());
    // The art library is asked first; the general library serves the keys it lacks.
    if (ResourceArtLibrary::hasResource(pictureKey_))
        return ResourceArtLibrary::getBitmapdata(pictureKey_);
    return ResourceLibrary::getBitmapData(pictureKey_);
}

Ref<DisplayObject> Skin::create() const {
    if (factory_)
        return factory_();
    // Hands out the same object at every call, unlike the factory above.
    if (auto* object = dynamic_cast<DisplayObject*>(given_.get()))
        return object;
    const Ref<BitmapData> pixels = picture();
    if (!pixels)
        return nullptr;
    const auto bitmap = make<Bitmap>(pixels);
    // The grid is the stretchable centre: a 100 by 60 picture with borders of 24 leaves 52 by 12.
    if (!borders_.isNull())
        bitmap->setScale9Grid(pixels->rect().marginsRemoved(borders_));
    return bitmap;
}

} // namespace brisko
