/*
 * Plays a boss battle as a chain of handlers that start a motion or a wait and name the handler to
 * follow. init1 or init2 must first record the heads and their homes; play1 or play2 then copies
 * that formation into a new Playback. playRound loads a round, playAction takes one action from
 * it, and the action's branch leads back to playAction until the rounds run out or a skip is
 * found. The sequencer owns the one running Playback, so replacing or dropping it breaks the
 * chain.
 */
#include "view/battle/Play.h"

#include "framework/utils/Shaker.h"
#include "platform/core/Singleton.h"
#include "platform/time/Scheduler.h"
#include "platform/tween/Tween.h"
#include "view/battle/HeadEx.h"

#include <deque>
#include <set>

namespace brisko {
namespace {

constexpr Milliseconds ROUND_GAP = 100;
constexpr Milliseconds ACTION_GAP = 200;
constexpr Milliseconds NO_MOVE_WAIT = 400;
constexpr Milliseconds BOSS_SIDE_WAIT = 200;
constexpr Milliseconds END_WAIT = 1000;
constexpr double FLY_OUT_SECONDS = 0.02;

// How hard a head is shaken.
constexpr double BOSS_STRUCK = -30;
constexpr double BOSS_STRIKING = 50;
constexpr double UNIT_STRUCK = 30;

/// A head, where it belongs, and how long it takes to get back there.
struct Seat {
    Ref<HeadEx> head;
    QPointF home;
    double returnSeconds = 0;
};

struct Formation {
    std::vector<Seat> units;
    Seat boss;
    Callback<> onEnd;
};

/// One run through the rounds. Its waits and completions end with it.
class Playback : public Object {
public:
    Playback(Formation formation, const BattleRounds& rounds)
        : formation_(std::move(formation)), rounds_(rounds.begin(), rounds.end()) {}

    // Tweens are killed before the heads are placed, or a running one would carry its head away
    // from home again.
    ~Playback() override {
        for (const Seat& seat : formation_.units)
            sendHome(seat);
        sendHome(formation_.boss);
    }

    void playRound() {
        // The exchange uses up the skip, so it cannot cut short the next playback too. With no
        // skip, the end comes 200 + 100 + 1000 ms after the last action that closes through
        // endStep.
        if (std::exchange(Play::isEnd, false) || rounds_.empty())
            return wait(END_WAIT, &Playback::end);
        steps_.assign(rounds_.front().begin(), rounds_.front().end());
        rounds_.pop_front();
        playAction();
    }

private:
    // Units use shakers 0 to SLOTS - 1, and the boss takes the extra one at the end of the array.
    static constexpr int BOSS_SHAKER = SideInfo::SLOTS;

    static void sendHome(const Seat& seat) {
        Tween::killTweensOf(seat.head);
        seat.head->setPosition(seat.home);
    }

    void playAction() {
        // Checked between actions, so an action under way finishes and its head gets home before a
        // skip takes effect.
        if (std::exchange(Play::isEnd, false))
            return wait(END_WAIT, &Playback::end);
        if (steps_.empty())
            return wait(ROUND_GAP, &Playback::playRound);
        step_ = std::move(steps_.front());
        steps_.pop_front();
        playAnim();
    }

    void playAnim() {
        if (!step_.isMyTurn)
            bossAttacks();
        else if (step_.needMove)
            flyOut();
        else
            actInPlace();
    }

    void flyOut() {
        // A unit without a head still does its damage, so that the boss's bar comes out right.
        HeadEx* actor = head(step_.petIndex);
        if (!actor)
            return hitBoss();
        actor->parent()->setChildIndex(actor, actor->parent()->numChildren() - 1); // It flies over its neighbours.
        fly({double(Play::MOVETO_POSX), double(Play::MOVETO_POSY)}, FLY_OUT_SECONDS, &Playback::strike);
    }

    // Reached only from flyOut, which has made sure that the head exists. With a skill, the blow
    // waits for the head's punch to call hitBoss; without one it lands at once.
    void strike() {
        if (step_.skillSelf == 0)
            return hitBoss();
        HeadEx* actor = head(step_.petIndex);
        actor->attackCallBack = {this, &Playback::hitBoss};
        actor->attack(step_.skillSelf);
    }

    void hitBoss() {
        boss()->defence(step_.bossDamage, step_.skillBoss);
        shake(BOSS_SHAKER, boss(), BOSS_STRUCK, &Playback::flyHome);
    }

    void flyHome() {
        if (!head(step_.petIndex))
            return endStep();
        const Seat& seat = formation_.units[std::size_t(step_.petIndex)];
        fly(seat.home, seat.returnSeconds, &Playback::endStep);
    }

    // The unit stays in its seat and bossDamage is shown on its own head, not on the boss. The
    // fixed wait replaces endStep, and runs even if there is no head.
    void actInPlace() {
        if (HeadEx* actor = head(step_.petIndex))
            actor->defence(step_.bossDamage, step_.skillSelf);
        wait(NO_MOVE_WAIT, &Playback::playAction);
    }

    // The skill is shown alongside the shake; the end of the shake alone leads on to hitTargets.
    void bossAttacks() {
        shake(BOSS_SHAKER, boss(), BOSS_STRIKING, &Playback::hitTargets);
        if (step_.skillBoss != 0)
            boss()->attack(step_.skillBoss);
    }

    // One action can hit several heads and the boss as well. targetsLeft_ counts the waits and
    // shakes started here, and the last to finish ends the step. If nothing was started, the step
    // must end here, or the chain would stop.
    void hitTargets() {
        std::set<int> shaken;
        targetsLeft_ = 0;
        for (const PetTarget& target : step_.pets) {
            if (!target.isMyTurn) {
                boss()->defence(target.damage);
                ++targetsLeft_;
                wait(BOSS_SIDE_WAIT, &Playback::targetDone);
            } else if (HeadEx* victim = head(target.index)) {
                victim->defence(target.damage, target.skill);
                // A unit hit twice shows both changes but shakes once: targets 3, 3 and 5 give
                // three calls of defence and a count of 2.
                if (shaken.insert(target.index).second) {
                    ++targetsLeft_;
                    shake(target.index, victim, UNIT_STRUCK, &Playback::targetDone);
                }
            }
        }
        if (targetsLeft_ == 0)
            endStep();
    }

    void targetDone() {
        if (--targetsLeft_ == 0)
            endStep();
    }

    void endStep() { wait(ACTION_GAP, &Playback::playAction); }
    void end() { formation_.onEnd(); }

    using Next = void (Playback::*)();

    void wait(Milliseconds delay, Next next) { Scheduler::callLater(delay, {this, next}); }

    void fly(QPointF to, double seconds, Next next) {
        // Moves the head of the current step, so callers check first that there is one. step_
        // stays the same until the next playAction, which lets flyHome find the same unit.
        Tween::to(head(step_.petIndex), seconds, {.x = to.x(), .y = to.y(), .ease = Ease::BounceOut}).then(this, next);
    }

    void shake(int shaker, HeadEx* target, double intensity, Next next) {
        shakers_.at(std::size_t(shaker)).go(target, intensity, 1, {this, next});
    }

    /// Null for a slot that the formation lacks.
    HeadEx* head(int slot) const {
        // A negative slot becomes a huge unsigned number and so also gives null.
        return std::size_t(slot) < formation_.units.size() ? formation_.units[std::size_t(slot)].head.get() : nullptr;
    }
    HeadEx* boss() const { return formation_.boss.head; }

    Formation formation_;
    std::deque<std::vector<BattleAction>> rounds_;
    std::deque<BattleAction> steps_;
    BattleAction step_;
    std::array<Shaker, SideInfo::SLOTS + 1> shakers_;
    int targetsLeft_ = 0;
};

struct Sequencer {
    Formation nine;
    Formation five;
    Ref<Playback> playback;
};

Sequencer& sequencer() {
    return immortal<Sequencer>();
}

/// The front row is nearer to the boss, and is home sooner.
struct ReturnTimes {
    std::size_t frontRow;
    double front;
    double back;
};

Formation formUp(const std::vector<HeadEx*>& heads, HeadEx* boss, const Callback<>& onEnd, ReturnTimes times) {
    Play::isEnd = false;
    Formation formation{.boss = {boss, boss->position()}, .onEnd = onEnd};
    for (HeadEx* head : heads) {
        // The size before the push is the index of this head: with a front row of 4, heads 0 to 3
        // get the front time and the rest the back time.
        const bool inFront = formation.units.size() < times.frontRow;
        formation.units.push_back({head, head->position(), inFront ? times.front : times.back});
    }
    return formation;
}

void play(const Formation& formation, const std::optional<BattleRounds>& rounds) {
    // Missing rounds leave a running playback alone, whereas an empty list replaces it and goes
    // straight to the closing wait.
    if (!rounds)
        return;
    // The assignment drops the old playback, whose destructor sends the heads home, before
    // playRound starts new motions on them.
    sequencer().playback = make<Playback>(formation, *rounds);
    sequencer().playback->playRound();
}

} // namespace

void Play::init1(const std::vector<HeadEx*>& heads, HeadEx* boss, const Callback<>& onEnd) {
    sequencer().nine = formUp(heads, boss, onEnd, {.frontRow = 4, .front = 0.2, .back = 0.3});
}

void Play::init2(const std::vector<HeadEx*>& heads, HeadEx* boss, const Callback<>& onEnd) {
    sequencer().five = formUp(heads, boss, onEnd, {.frontRow = 2, .front = 0.25, .back = 0.35});
}

void Play::play1(const std::optional<BattleRounds>& rounds) {
    play(sequencer().nine, rounds);
}

void Play::play2(const std::optional<BattleRounds>& rounds) {
    play(sequencer().five, rounds);
}

void Play::stop() {
    sequencer().playback = nullptr;
    isEnd = false;
}

} // namespace brisko
