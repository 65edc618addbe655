/*
 * Runs the course that the card reveals share. showOverlay() covers the screen, clears what an
 * earlier run left and calls the subclass's open(), which leads to cardRise(); when the flip ends,
 * cardRiseOver() shows the face, lights it and calls announce(). A tap on mask1 then moves tag_ on
 * and calls showNext(), or closes after the last card. The steps hang together by one delayed call
 * and by tween callbacks, so clear() can stop the course by cancelling the one and killing the
 * others.
 */
#include "view/reveal/CardReveal.h"

#include "components/Theme.h"
#include "components/cards/CardPic.h"
#include "components/effects/HintPulse.h"
#include "components/effects/Pivot.h"
#include "model/ids/CardTypes.h"
#include "model/records/CardRecords.h"
#include "platform/time/Random.h"
#include "platform/tween/Tween.h"
#include "shell/AppLoader.h"
#include "view/reveal/RevealSteps.h"

#include <QLineF>

namespace brisko {
namespace {

constexpr double FACE_SCALE = 1.1;
constexpr double RAYS_SCALE = 2.4;
constexpr double RAYS_GROW_SECONDS = 0.5;
constexpr double SECONDS_PER_TURN = 40;
constexpr int SPARK_COUNT = 18;
/// Sparks start on a ring about the card and fly out to a random distance, each for a random time.
constexpr double SPARK_START = 180;
constexpr double SPARK_REACH = 360;
constexpr double SPARK_REACH_SPREAD = 140;
constexpr double SPARK_SECONDS = 0.7;
constexpr double SPARK_SECONDS_SPREAD = 0.5;

QString artKey(const char* picture) {
    return QStringLiteral("Art('mallAssets/reveal/%1')").arg(QLatin1String(picture));
}

ColorTransform tinted(Rgb color) {
    // Shifts one colour byte down and scales it to 0..1, so 0xFF8000 gives 1, about 0.5 and 0.
    const auto share = [color](int shift) { return (color >> shift & 0xFF) / 255.0; };
    return {.redMultiplier = share(16), .greenMultiplier = share(8), .blueMultiplier = share(0)};
}

} // namespace

void CardReveal::createChildren() {
    setActualSize(Theme::screen.width, Theme::screen.height);
    // Children added later are drawn above earlier ones: the rays lie behind the face, the sparks
    // over it and the spinning back over both.
    backdrop = add(Theme::picture(), {.frame = Theme::screen});
    rays = addPivoted("rays", "rays.png");
    cardinfo = add<CardPicNew>({.name = "cardinfo", .visible = false});
    cardinfo->setScale(FACE_SCALE);
    // The position is that of the top left corner, so it goes back from CENTER by half the scaled
    // size. A width of 200 would give x = 320 - 200 * 1.1 / 2 = 210.
    cardinfo->setPosition(CENTER - QPointF(CardPicNew::WIDTH, CardPicNew::HEIGHT) * FACE_SCALE / 2);
    sparks = add<Component>();
    cardrotation = addPivoted("cardrotation", "back.png");
}

Group* CardReveal::addPivoted(const char* name, const char* picture, QPointF center) {
    return add(pivoted(artKey(picture)), {.name = name, .frame = {center.x(), center.y()}, .visible = false});
}

void CardReveal::addTapArea() {
    touchclose = add(Theme::pictureButton(artKey("hint.png")),
                     {.name = "touchclose", .frame = {120, 864}, .visible = false, .touchable = false});
    mask1 = add<Component>({.name = "mask1", .frame = Theme::screen, .visible = false});
    // The fill has no alpha: it draws nothing, but gives the mask a surface that takes taps over
    // the whole screen.
    mask1->graphics().beginFill(0, 0).drawRect(0, 0, width(), height());
    mask1->addEventListener(MouseEvent::CLICK, this, &CardReveal::mask1_clickHandler);
}

void CardReveal::creationCompleteHandler() {
    pulseHint(touchclose);
}

void CardReveal::showOverlay() {
    // Not decoded sooner, because the overlay is made long before it is seen.
    backdrop->setSource(artKey("backdrop.jpg"));
    setVisible(true);
    AppLoader::getInstance().openReveal(parent());
    clear();
    open();
}

void CardReveal::setCardInfoList(const List<CardData>& cards) {
    cardInfoList_ = cards;
    // Must be reset before putCardOnFace(), which reads it; the last reveal may have left it at a
    // higher index.
    tag_ = 0;
    if (cards.empty())
        close();
    else
        putCardOnFace();
}

void CardReveal::clear() {
    showBoxTimeId_.cancel();
    // The subclass makes getcard, so its createChildren() must have set it before the first call,
    // or this loop meets a null pointer.
    for (Component* part : std::initializer_list<Component*>{rays, cardrotation, cardinfo, getcard, mask1}) {
        Tween::killTweensOf(part);
        part->setVisible(false);
    }
    sparks->removeChildren();
}

void CardReveal::after(Milliseconds delay, const Callback<>& step) {
    showBoxTimeId_ = Scheduler::callLater(delay, step);
}

void CardReveal::putCardOnFace() {
    // Does not check the index. Callers see to it that tag_ is below the number of cards.
    cardinfo->show(cardInfoList_[tag_], 0);
}

void CardReveal::cardRise() {
    RevealSteps::cardRise(*cardrotation, {this, &CardReveal::cardRiseOver});
}

void CardReveal::cardRiseOver() {
    // The spinning back was hidden just before this callback, so the face takes its place without
    // a gap.
    cardinfo->setVisible(true);
    shine();
    announce();
}

void CardReveal::shine() {
    // open() starts the course before a list is set, so the flip could end with tag_ at 0 and no
    // cards to take a colour from.
    if (tag_ >= cardInfoList_.size())
        return;
    rays->getChildAt(0)->setColorTransform(
        tinted(QualityType::getColor(cardInfoList_[tag_]->cardEntityClientInfo->quality)));
    rays->setVisible(true);
    rays->setScale(1);
    // The rays may still be turning for the previous card. Without this, a second endless turn
    // would start beside the first.
    Tween::killTweensOf(rays);
    Tween::to(rays, RAYS_GROW_SECONDS, {.scale = RAYS_SCALE});
    turnRays();
    throwSparks();
}

void CardReveal::turnRays() {
    // The goal is counted from the present angle, so each round has a full turn to make: from 90
    // it heads for 450. Linear easing keeps the speed even where one round meets the next.
    Tween::to(rays, SECONDS_PER_TURN, {.rotation = rays->rotation() + 360, .ease = Ease::Linear})
        .then(this, &CardReveal::turnRays);
}

void CardReveal::throwSparks() {
    sparks->removeChildren();
    for (int i = 0; i < SPARK_COUNT; ++i) {
        // Each spark gets its own sector of 360 / 18 = 20 degrees and a random place within it.
        // For i = 3 and a random 0.5 the angle is 70, and the goal lies 360 + 140 * 0.5 = 430 from
        // the centre.
        const QPointF heading = QLineF::fromPolar(1, (i + Random::next()) * 360 / SPARK_COUNT).p2();
        const QPointF goal = CENTER + heading * (SPARK_REACH + SPARK_REACH_SPREAD * Random::next());
        Group* spark = sparks->add(pivoted(artKey("spark.png")));
        spark->setPosition(CENTER + heading * SPARK_START);
        spark->setScale(1 + Random::next());
        Tween::to(spark, SPARK_SECONDS + SPARK_SECONDS_SPREAD * Random::next(),
                  {.x = goal.x(), .y = goal.y(), .scale = 0, .rotation = 180});
    }
}

void CardReveal::awaitTap() {
    getcard->setVisible(true);
    touchclose->setVisible(true);
    // Hidden until now, so that a tap during the first flip cannot pass over a card.
    mask1->setVisible(true);
}

void CardReveal::mask1_clickHandler() {
    // With 3 cards, taps at tag_ 0 and 1 move on and the tap at 2 closes. Adding to tag_, instead
    // of taking 1 from the unsigned size, also keeps an empty list from wrapping round.
    if (tag_ + 1 >= cardInfoList_.size())
        return close();
    ++tag_;
    putCardOnFace();
    showNext();
}

void CardReveal::close() {
    clear();
    AppLoader::getInstance().closeReveal(parent());
    // The list is emptied before the callback runs, so a callback that starts another reveal does
    // not have its new list wiped afterwards.
    onClosed(std::exchange(cardInfoList_, {}));
}

} // namespace brisko
