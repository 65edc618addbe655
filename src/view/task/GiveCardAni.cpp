/*
 * Plays one reward as a chain of steps, each leading to the next: a 300 ms wait, the box change,
 * the card's rise, the reward itself, another 300 ms and the stamp. Both reveal overloads open the
 * overlay, then load a card or an item and note in aniType_ which of the two showCard must show. A
 * tap after the stamp closes the overlay and raises REWARD_NEXT. Since one overlay serves many
 * rewards, rewind stops the timers and tweens before each run and again on closing.
 */
#include "view/task/GiveCardAni.h"

#include "components/Theme.h"
#include "components/cards/CardPic.h"
#include "components/cards/TreasureDetail.h"
#include "components/effects/HintPulse.h"
#include "components/effects/Pivot.h"
#include "framework/mvc/EventBus.h"
#include "model/ApplicationCMD.h"
#include "model/records/AdventureRecords.h"
#include "model/records/ShopRecords.h"
#include "platform/tween/Tween.h"
#include "shell/AppLoader.h"
#include "view/reveal/RevealSteps.h"

namespace brisko {

namespace {

constexpr Milliseconds BOX_DELAY = 300;
constexpr Milliseconds STAMP_DELAY = 300;

constexpr QPointF BOX_CENTRE{320, 560};
constexpr QPointF CARD_CENTRE{320, 440};

} // namespace

// Copies four fields, with the level going to showLevel and the large icon to bigItemIcon; the
// rest of the new item keeps its defaults.
Shared<BagItemInfo> createItemReward(const ItemRewardInfoData& reward) {
    auto item = std::make_shared<BagItemInfo>();
    item->showLevel = reward.level;
    item->bigItemIcon = reward.largeIcon;
    item->itemName = reward.name;
    item->itemDesc = reward.description;
    return item;
}

GiveCardAni& GiveCardAni::shared() {
    return *AppLoader::animationIn<GiveCardAni>(AppLoader::getInstance().con1);
}

void GiveCardAni::createChildren() {
    setActualSize(Theme::screen.width, Theme::screen.height);
    add(Theme::screenBackground("Art('taskAssets/givecardani/background.jpg')"));
    // Both boxes share one centre, so the change from one to the other does not shift the picture.
    box1 = addPivoted("box1", "box1", BOX_CENTRE);
    box2 = addPivoted("box2", "box2", BOX_CENTRE);
    cardrotation = addPivoted("cardrotation", "card", CARD_CENTRE);
    cardinfo = add<CardPicNew>({.name = "cardinfo", .frame = {100, 160}});
    treasureinfo = add<TreasureDetail>({.name = "treasureinfo", .frame = {100, 160}});
    getcard = addPivoted("getcard", "stamp", {536, 492});
    touchclose = add(Theme::picture("Art('taskAssets/givecardani/hint.png')"),
                     {.name = "touchclose", .frame = {120, 820}, .visible = false});
    // Transparent, but it is what takes the closing tap; rewind hides it and stamp shows it, so a
    // tap cannot cut the animation short.
    mask1 = add(Theme::mask(), {.name = "mask1", .alpha = 0});

    mask1->addEventListener(MouseEvent::CLICK, this, &GiveCardAni::close);
    rewind();
}

Group* GiveCardAni::addPivoted(const char* name, const char* picture, QPointF centre) {
    const QString key = QStringLiteral("Art('taskAssets/givecardani/%1.png')").arg(QLatin1String(picture));
    return add(pivoted(key), {.name = name, .frame = {centre.x(), centre.y()}});
}

void GiveCardAni::creationCompleteHandler() {
    pulseHint(touchclose);
}

void GiveCardAni::reveal(const Shared<CardData>& card) {
    showOverlay();
    setCardInfo(card);
}

void GiveCardAni::reveal(const Shared<BagItemInfo>& item) {
    showOverlay();
    setTreasueInfo(item);
}

void GiveCardAni::setCardInfo(const Shared<CardData>& card) {
    aniType_ = AniType::Card;
    cardinfo->show(card, 0);
    // Hidden after loading, whatever show did, because the reward may appear only in showCard.
    cardinfo->setVisible(false);
}

void GiveCardAni::setTreasueInfo(const Shared<BagItemInfo>& item) {
    aniType_ = AniType::Item;
    treasureinfo->setData(item);
    treasureinfo->setVisible(false);
}

void GiveCardAni::showOverlay() {
    AppLoader& loader = AppLoader::getInstance();
    loader.openReveal(loader.con1);
    setVisible(true);
    rewind();
    showBoxTimeId_ = Scheduler::callLater(BOX_DELAY, {this, &GiveCardAni::showBox2_1});
}

void GiveCardAni::close() {
    AppLoader& loader = AppLoader::getInstance();
    // Rewinding comes before the dispatch: a listener may start the next reveal at once, and a
    // later rewind would cancel its timer.
    rewind();
    loader.closeReveal(loader.con1);
    EventBus::dispatch(ApplicationCMD::REWARD_NEXT);
}

void GiveCardAni::rewind() {
    // Cancelled first, so that no delayed step of an earlier run can fire into the next.
    showBoxTimeId_.cancel();
    stampTimer_.cancel();
    for (Component* part :
         std::initializer_list<Component*>{box2, cardrotation, cardinfo, treasureinfo, getcard, mask1}) {
        Tween::killTweensOf(part);
        part->setVisible(false);
    }
    box1->setVisible(true);
}

void GiveCardAni::showBox2_1() {
    RevealSteps::showBox2_1(*box1, *box2, {this, &GiveCardAni::cardRise});
}

void GiveCardAni::cardRise() {
    RevealSteps::cardRise(*cardrotation, {this, &GiveCardAni::showCard});
}

void GiveCardAni::showCard() {
    cardinfo->setVisible(aniType_ == AniType::Card);
    treasureinfo->setVisible(aniType_ == AniType::Item);
    box2->setVisible(false);
    stampTimer_ = Scheduler::callLater(STAMP_DELAY, {this, &GiveCardAni::stamp});
}

void GiveCardAni::stamp() {
    RevealSteps::stamp(*getcard);
    touchclose->setVisible(true);
    mask1->setVisible(true);
}

} // namespace brisko
