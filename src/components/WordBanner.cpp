/*
 * Builds a full-screen overlay with two buttons and plays four word pictures onto a band. The
 * children must exist before it is played. rewind() hides the words and parks the band beyond the
 * right edge; stampWords() then slides it in, and stamp() is called again at the end of each
 * word's tween until the words run out.
 */
#include "components/WordBanner.h"

#include "components/Theme.h"
#include "platform/tween/Tween.h"
#include "services/sound/SoundManager.h"

namespace brisko {

namespace {

constexpr double SLIDE_SECONDS = 0.5;
constexpr double STAMP_SECONDS = 0.2;
constexpr double RAISED_SCALE = 3;

} // namespace

void WordBanner::createChildren() {
    setActualSize(Theme::screen.width, Theme::screen.height);
    add(Theme::mask(), {.name = "bgshadow"});
    wordbg_ = add(picture("band"), {.name = "wordbg", .frame = {Theme::screen.width, 300}});
    stayBT = add(Theme::button(stayCaption_, {this, &WordBanner::onStay}), {.name = "stayBT", .frame = {70, 590, 230}});
    nextBT = add(Theme::button(nextCaption_, {this, &WordBanner::onNext}, Theme::Tint::Brass),
                 {.name = "nextBT", .frame = {340, 590, 230}});
    int slot = 0;
    for (const char* name : {"word1", "word2", "word3", "word4"}) {
        // The groups stand at x = 84, 240, 396 and 552. A word scales about its group's origin,
        // and the offset of -72 keeps it from growing out of its corner.
        pivots_[slot] = add<Group>({.frame = {84.0 + 156 * slot, 420}, .visible = false, .touchable = false});
        pivots_[slot++]->add(picture(name), {.name = name, .frame = {-72, -72}});
    }
}

Ref<BitmapImage> WordBanner::picture(const char* name) const {
    return Theme::picture(QStringLiteral("Art('%1/%2.png')").arg(artFolder_, QLatin1String(name)));
}

void WordBanner::rewind() {
    for (Group* pivot : pivots_) {
        // A stamp still under way would otherwise go on changing the word that is reset here.
        Tween::killTweensOf(pivot);
        pivot->setVisible(false);
    }
    Tween::killTweensOf(wordbg_);
    wordbg_->setX(Theme::screen.width);
}

void WordBanner::stampWords() {
    Tween::to(wordbg_, SLIDE_SECONDS, {.x = 0}).then(this, [this] { stamp(0); });
}

void WordBanner::stamp(std::size_t word) {
    // Past the last word the chain ends, after 0.5 + 4 × 0.2 = 1.3 seconds in all.
    if (word == pivots_.size())
        return;
    pivots_[word]->setVisible(true);
    pivots_[word]->setScale(RAISED_SCALE);
    Tween::to(pivots_[word], STAMP_SECONDS, {.scale = 1}).then(this, [this, word] { stamp(word + 1); });
    SoundManager::getInstance().playEffectSound("missioncomplete.mp3");
}

} // namespace brisko
