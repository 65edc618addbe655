/*
 * Moves the arrow picture up and down without end by two tweens that start each other.
 */
#include "view/guide/GuideArrow.h"

#include "platform/content/EmbeddedPictures.h"
#include "platform/display/Bitmap.h"
#include "platform/tween/Tween.h"

namespace brisko {
namespace {

constexpr double NOD_HEIGHT = 18;
constexpr double NOD_SECONDS = 0.35;

} // namespace

void GuideArrow::onCreated() {
    picture = addNew<Bitmap>(embeddedPicture("guideArrow"));
    // Puts the tip's edge on the origin, centred: a picture of 40 by 60 lies at -20, -60 and rises
    // to -78.
    picture->setPosition({-picture->width() / 2, -picture->height()});
    rise();
}

void GuideArrow::rise() {
    Tween::to(picture, NOD_SECONDS, {.y = -picture->height() - NOD_HEIGHT}).then(this, &GuideArrow::dip);
}

void GuideArrow::dip() {
    Tween::to(picture, NOD_SECONDS, {.y = -picture->height(), .ease = Ease::In}).then(this, &GuideArrow::rise);
}

} // namespace brisko
