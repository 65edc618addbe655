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
    picture_ = addNew<Bitmap>(embeddedPicture("guideArrow"));
    picture_->setPosition({-picture_->width() / 2, -picture_->height()});
    rise();
}

void GuideArrow::rise() {
    Tween::to(picture_, NOD_SECONDS, {.y = -picture_->height() - NOD_HEIGHT}).then(this, &GuideArrow::dip);
}

void GuideArrow::dip() {
    Tween::to(picture_, NOD_SECONDS, {.y = -picture_->height(), .ease = Ease::In}).then(this, &GuideArrow::rise);
}

} // namespace brisko
