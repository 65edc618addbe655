/*
 * Adds the teams' other members to the versus intro. createHeads builds two columns of four heads
 * a side, and refresh fills them from the record while the leaders go through take. Control then
 * passes to waitForIntro, directly or once yudi has finished its introduction, and from there to
 * startIntro after a pause. clear hides the columns again, so refresh has to show them each time.
 */
#include "view/battle/MultiBattle.h"

#include "components/DownloadImage.h"
#include "framework/ui/containers/VGroup.h"
#include "platform/time/Scheduler.h"
#include "view/battle/BattleRecord.h"
#include "view/battle/Head.h"
#include "view/battle/YuDi.h"

namespace brisko {
namespace {

constexpr Milliseconds INTRO_WAIT = 700;
constexpr int HEADS_PER_COLUMN = 4;
constexpr double HEAD_GAP = 4;

// Slot 0 is the leader's and has no head here, so slot 1 goes to heads[0], slot 2 to heads[1] and
// so on. An empty slot leaves its head untouched, which relies on an earlier clear.
void fillHeads(const std::vector<Head*>& heads, const SideInfo& side) {
    for (std::size_t slot = 1; slot < SideInfo::SLOTS; ++slot) {
        if (side.photo[slot] != SideInfo::NO_PHOTO)
            heads[slot - 1]->refresh(side.photo[slot], side.HP[slot]);
    }
}

} // namespace

void MultiBattle::createHeads() {
    addColumn({.name = "selfHead2_5", .frame = {110, 576}}, selfHeads, "selfHead%1");
    addColumn({.name = "selfHead6_9", .frame = {16, 576}}, selfHeads, "selfHead%1");
    addColumn({.name = "enemyHead2_5", .frame = {440, 12}}, enemyHeads, "enemyHead%1");
    addColumn({.name = "enemyHead6_9", .frame = {534, 12}}, enemyHeads, "enemyHead%1");
}

void MultiBattle::addColumn(const Placement& placement, std::vector<Head*>& side, const char* headName) {
    Group* column = columns.emplace_back(add<VGroup>(placement, HEAD_GAP));
    for (int i = 0; i < HEADS_PER_COLUMN; ++i) {
        Head* head = side.emplace_back(column->add<Head>());
        // The size already counts the new head, so the first one gets number 2 and the first of
        // the second column number 6, matching the slots counted from 1.
        head->setName(QString(headName).arg(side.size() + 1));
    }
}

QPointF MultiBattle::flyInMargin() const {
    return QPointF(selfPhoto->width(), selfPhoto->height()) / 2;
}

void MultiBattle::refresh(const BattleRecord& record, int splashKind) {
    take(record);
    fillHeads(selfHeads, record.selfInfo);
    fillHeads(enemyHeads, record.enemyInfo);
    if (splashKind == YuDi::NONE)
        waitForIntro();
    else
        yudi->introduce(record.enemyInfo, splashKind, {this, &MultiBattle::waitForIntro});
    bg->setVisible(true);
    for (Group* column : columns)
        column->setVisible(true);
}

// Hides yudi on both paths, then leaves 700 ms before the intro starts.
void MultiBattle::waitForIntro() {
    yudi->setVisible(false);
    Scheduler::callLater(INTRO_WAIT, {this, &MultiBattle::startIntro});
}

void MultiBattle::clear() {
    VersusBattle::clear();
    for (Group* column : columns)
        column->setVisible(false);
    std::ranges::for_each(selfHeads, &Head::clear);
    std::ranges::for_each(enemyHeads, &Head::clear);
}

} // namespace brisko
