/*
 * Runs a boss battle from splash to result. refresh() stores the record and shows the splash,
 * whose callback start() fills the heads and, after a wait, hands the rounds to Play. Play calls
 * playOver() at the end, whether the rounds ran out or skip() cut them short, and that opens the
 * result. The two subclasses differ in where the heads stand and in which pair of Play functions
 * they use: init1 with play1, or init2 with play2. Play is shared by both, so a view must be
 * cleared before another starts.
 */
#include "view/battle/BossBattle.h"

#include "components/figures/BaseLoadingBar.h"
#include "model/locale/LocaleManager.h"
#include "view/battle/BattleArt.h"
#include "view/battle/BattleEnd.h"
#include "view/battle/HeadEx.h"
#include "view/battle/Play.h"
#include "view/battle/PlayerInfo.h"
#include "view/battle/YuDi.h"

#include <algorithm>
#include <numeric>
#include <span>

namespace brisko {
namespace {

constexpr Milliseconds START_WAIT = 1000;
constexpr QPoint STRIKE_POINT{275, 520};
// A boss answers all the heads at once, and a figure of five digits rises from each, 173 px wide and 52 high at its
// largest. The figures of heads closer than that side by side must stand apart in height, and none may leave the
// screen: so the nine heads stand in five columns, every other one lower, and the caption lies low to leave them room.
// A head's frame is 108 px wide and 124 high.
constexpr double CAPTION_Y = 920;
constexpr double NINE_HEADS_PITCH = 112;
constexpr double NINE_HEADS_STEP = 56;
constexpr double NINE_HEADS_TOP = 625;
constexpr double NINE_HEADS_ROWS = 124;
// The front row leaves out the middle column, which gives four heads here and five behind, nine in
// all.
constexpr int FRONT_COLUMNS[]{0, 1, 3, 4};
constexpr int BACK_COLUMNS[]{0, 1, 2, 3, 4};
// Five heads have room for their figures side by side.
constexpr double FIVE_HEADS_PITCH = 184;

} // namespace

void BossBattle::createChildren() {
    setActualSize(Theme::screen.width, Theme::screen.height);
    display = add<Group>({.name = "display", .touchable = false});
    display->add(BattleArt::picture("deck.jpg"));
    bossHead = display->add<HeadEx>({.name = "bossHead", .frame = {84, 116}});
    bossHead->setIsBoss(true);
    groupHP = display->add<Group>({.name = "groupHP", .frame = {18, 12}});
    groupHP->add(Theme::pictogram("skull"), {.frame = {6, 0, 52, 52}});
    txtBossName =
        display->add(Theme::label({}, Theme::heading.sized(30)), {.name = "txtBossName", .frame = {80, 14, 400}});
    selfInfo = display->add<PlayerInfo>({.name = "selfInfo", .frame = {0, CAPTION_Y}});
    // The heads go in after the rest of the display, and the splash after them, so that it covers
    // them all.
    createHeads();
    yudi = add<YuDi>({.name = "yudi"});
    button =
        add(Theme::smallButton(tr("battle.skip"), {this, &BossBattle::skip}), {.name = "button", .frame = {490, 6}});

    // The boss's bar stands apart from its head, so fillHeads() has to hand it over to bossHead.
    bossBar = groupHP->add<BaseLoadingBar>({.name = "bossBar", .frame = {2, 56}});
    bossBar->setTrackSkin(BattleArt::key("大血槽.png"));
    bossBar->setBarSkin(BattleArt::key("大血条.png"));
    bossBar->setOffsetX(10);
    bossBar->setOffsetY(4);
}

void BossBattle::addHeads(const std::vector<QPointF>& places) {
    // A figure grows as it rises over the heads above its own, so a lower head lies in front of a higher one.
    std::vector<std::size_t> frontToBack(places.size());
    std::iota(frontToBack.begin(), frontToBack.end(), 0);
    // Sorted by rising y, since what is added first lies behind. The nine heads have tops of 625,
    // 681, 681, 625, 749, 805, 749, 805 and 749, so their slots are added as 0, 3, 1, 2, 4, 6, 8,
    // 5, 7. selfHeads is still indexed by slot.
    std::ranges::stable_sort(frontToBack, {}, [&](std::size_t slot) { return places[slot].y(); });
    selfHeads.resize(places.size());
    for (const std::size_t slot : frontToBack) {
        HeadEx* head = selfHeads[slot] = display->add<HeadEx>();
        head->setName(QString("selfHead%1").arg(slot + 1));
        // A place gives the middle of the top edge, so half the width is taken off x but nothing
        // off y.
        head->move(places[slot].x() - head->width() / 2, places[slot].y());
    }
}

void BossBattle::refresh(const BattleRecord& record) {
    button->setVisible(false);
    // A copy, because start() and the delayed playback read it long after the caller's record is
    // gone.
    record_ = record;
    yudi->introduce(record.enemyInfo, YuDi::BOSS, {this, &BossBattle::start});
}

void BossBattle::start() {
    button->setVisible(true);
    button->setEnabled(true);
    yudi->setVisible(false);
    display->setVisible(true);
    // exchange() returns the old value, so this block runs on the first start only. The heads are
    // made once and reused for each battle, so they need no second registration.
    if (!std::exchange(registered_, true)) {
        registerHeads({this, &BossBattle::playOver});
        Play::MOVETO_POSX = STRIKE_POINT.x();
        Play::MOVETO_POSY = STRIKE_POINT.y();
    }
    fillHeads();
    // Tied to this object so that cancelAll() in clear() can drop it; otherwise a battle that was
    // left during the wait would still begin to play.
    Scheduler::callLater(START_WAIT, {this, [this] { playRounds(record_.round); }});
}

void BossBattle::fillHeads() {
    const SideInfo& own = record_.selfInfo;
    const SideInfo& boss = record_.enemyInfo;
    selfInfo->refresh(true, own.name, own.attack, own.defence);
    txtBossName->setText(tr("battle.bossName", boss.name));
    bossBar->initHP(boss.curHP, boss.maxHP);
    bossHead->refresh(boss.photo[0], boss.curHP, boss.maxHP, bossBar);
    // Bounded by the heads and not by the slots of the record: with five heads, slots 5 to 8 are
    // passed over. An empty slot keeps the blank state that clear() gave it.
    for (std::size_t slot = 0; slot < selfHeads.size(); ++slot) {
        if (own.photo[slot] != SideInfo::NO_PHOTO)
            selfHeads[slot]->refresh(own.photo[slot], own.HP[slot], own.HP[slot]);
    }
}

void BossBattle::skip() {
    // Keeps a second tap from ending the battle twice. start() enables the button again.
    button->setEnabled(false);
    Play::playEnd();
}

void BossBattle::playOver() {
    endBattle(record_.result);
    button->setVisible(false);
}

// The waiting start and the running playback are stopped first, so that neither can touch the
// heads once they are blank.
void BossBattle::clear() {
    Scheduler::cancelAll(this);
    Play::stop();
    txtBossName->setText("");
    selfInfo->clear();
    bossBar->setValue(0);
    bossHead->clear();
    for (HeadEx* head : selfHeads)
        head->clear();
    display->setVisible(false);
    yudi->clear();
    yudi->setVisible(false);
}

void BossSingleBattle::createHeads() {
    std::vector<QPointF> places;
    // Column 2 is the middle, so columns 0 to 4 lie -224, -112, 0, 112 and 224 away from it. Odd
    // columns hang 56 lower, which puts the front row at 625 and 681 and the back row at 749 and
    // 805.
    const auto addRow = [&](std::span<const int> columns, double top) {
        for (const int column : columns)
            places.emplace_back(width() / 2 + (column - 2) * NINE_HEADS_PITCH, top + (column % 2) * NINE_HEADS_STEP);
    };
    addRow(FRONT_COLUMNS, NINE_HEADS_TOP);
    addRow(BACK_COLUMNS, NINE_HEADS_TOP + NINE_HEADS_ROWS);
    addHeads(places);
}

void BossSingleBattle::registerHeads(const Callback<>& onEnd) {
    Play::init1(selfHeads, bossHead, onEnd);
}

void BossSingleBattle::playRounds(const std::optional<BattleRounds>& rounds) {
    Play::play1(rounds);
}

void BossMultiBattle::createHeads() {
    constexpr Theme::TextStyle caption = Theme::heading.colored(Theme::brass);
    display->add(Theme::label(tr("battle.frontRow"), caption), {.name = "txtFront", .frame = {18, FRONT_ROW_Y + 28}});
    display->add(Theme::label(tr("battle.backRow"), caption), {.name = "txtBack", .frame = {18, BACK_ROW_Y + 28}});
    std::vector<QPointF> places;
    for (const auto& [count, y] : {std::pair{2, FRONT_ROW_Y}, {3, BACK_ROW_Y}}) {
        // Spreads the heads evenly about the middle: two of them at -92 and 92, three at -184, 0
        // and 184.
        for (int i = 0; i < count; ++i)
            places.emplace_back((width() + (2 * i + 1 - count) * FIVE_HEADS_PITCH) / 2, y);
    }
    addHeads(places);
}

void BossMultiBattle::registerHeads(const Callback<>& onEnd) {
    Play::init2(selfHeads, bossHead, onEnd);
}

void BossMultiBattle::playRounds(const std::optional<BattleRounds>& rounds) {
    Play::play2(rounds);
}

} // namespace brisko
