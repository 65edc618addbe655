/*
 * Stamps four words in turn, each shrinking from three times its size to its own. stamp calls
 * itself for the next word when a tween ends, and calls done after the last.
 */
#include "components/effects/WordStamps.h"

#include "components/Theme.h"
#include "platform/tween/Tween.h"
#include "services/sound/SoundManager.h"

namespace brisko {

namespace {

constexpr double STAMP_SECONDS = 0.2;
constexpr double RAISED_SCALE = 3;

} // namespace

void WordStamps::createChildren() {
    int slot = 0;
    for (const char* name : {"word1", "word2", "word3", "word4"}) {
        // Centres lie at 84, 240, 396 and 552, so words 144 wide stand 12 apart. Shifting each
        // picture by half its size, 72, puts its middle on the pivot.
        pivots_[slot] = add<Group>({.frame = {84.0 + 156 * slot, 420}, .visible = false, .touchable = false});
        pivots_[slot++]->add(Theme::picture(QStringLiteral("Art('%1/%2.png')").arg(artFolder_, QLatin1String(name))),
                             {.name = name, .frame = {-72, -72}});
    }
}

void WordStamps::rewind() {
    for (Group* pivot : pivots_) {
        // Hiding alone would leave the tween running, and its end would stamp the next word.
        Tween::killTweensOf(pivot);
        pivot->setVisible(false);
    }
}

void WordStamps::stamp(std::size_t word, const Callback<>& done) {
    if (word == pivots_.size())
        return done();
    pivots_[word]->setVisible(true);
    pivots_[word]->setScale(RAISED_SCALE);
    Tween::to(pivots_[word], STAMP_SECONDS, {.scale = 1}).then(this, [this, word, done] { stamp(word + 1, done); });
    SoundManager::getInstance().playEffectSound("missioncomplete.mp3");
}

} // namespace brisko
