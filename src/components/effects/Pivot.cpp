/*
 * Wraps a picture in a group whose origin is the picture's centre.
 */
#include "components/effects/Pivot.h"

#include "components/Theme.h"

namespace brisko {

Ref<Group> pivoted(const QString& picture, QSizeF size) {
    const auto pivot = make<Group>();
    letTapsThrough(*pivot);
    // A default QSizeF is invalid, which selects the picture's own size.
    if (size.isValid()) {
        pivot->add(Theme::picture(picture), {.frame = aboutOrigin(size)});
    } else {
        BitmapImage* image = pivot->add(Theme::picture(picture));
        // The size is needed at once to centre the image.
        image->validateNow();
        image->move(-image->width() / 2, -image->height() / 2);
    }
    return pivot;
}

} // namespace brisko
