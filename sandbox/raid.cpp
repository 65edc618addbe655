// Raid bosses. The player meets them on other screens, or joins those that friends have found.

#include "sandbox/raid.h"

#include "model/ids/RaidTypes.h"
#include "model/records/AdventureRecords.h"
#include "net/PowerenemyMessages.h"
#include "sandbox/battle.h"
#include "sandbox/cards.h"
#include "sandbox/friends.h"
#include "sandbox/lineup.h"
#include "sandbox/menus.h"
#include "sandbox/player.h"
#include "sandbox/reward.h"

#include <ranges>

namespace brisko::sandbox {

namespace {

/// Stands for the player among the ids of invented players.
constexpr int self = 0;
// `meetRaidBoss` goes through these in order, and `Raids::start` uses all three places.
constexpr std::array ordinaryModels{9006, 9009, 9003};
constexpr int awakenedModel = 9005;
constexpr int topLevel = 10;
constexpr qint64 stayMs = 2 * 60 * 60'000;
constexpr std::size_t mostBosses = 12;
constexpr int goldPerLevel = 1000;

/// A boss's life grows with its level, whoever meets it. A newcomer's lineup strikes for some 11 000 (`blowOf`), so
/// that a boss of the first level falls to five of its blows, one of the top level to some twenty, and the awakened
/// form, which lasts half as long again, to some thirty.
constexpr int healthAtFirstLevel = 50'000;
constexpr int healthPerLevel = 20'000;

int maxHealthOf(int level, bool awakened) {
    // Level 1 gives 50 000 and level 10 gives 230 000, or 345 000 for the awakened form.
    const int health = healthAtFirstLevel + healthPerLevel * (level - 1);
    return awakened ? health * 3 / 2 : health;
}

struct Attack {
    int cost;
    int blows;
};
constexpr Attack ordinaryAttack{.cost = 1, .blows = 1};
// Four blows for the price of three points; the gold in `attack` grows with the blows as well.
constexpr Attack wholeAttack{.cost = 3, .blows = 4};

struct Tally {
    int damage = 0;
    int attacks = 0;
};

struct Boss {
    int id = 0;
    int modelId = 0;
    int level = 1;
    int finder = self;
    qint64 foundAt = 0;
    int health = 0;
    int maxHealth = 0;
    std::map<int, Tally> attackers;
    bool friendsCalled = false;
    bool awardClaimed = false;

    bool awakened() const { return modelId == awakenedModel; }
    /// Gives the damage done.
    int hit(int attacker, int strength) {
        // Capped at the health that is left, so health never falls below 0 and the attackers'
        // damage adds up to what the boss has lost. Other methods rely on exactly 0 to mean
        // beaten.
        const int damage = std::min(strength, health);
        health -= damage;
        attackers[attacker].damage += damage;
        ++attackers[attacker].attacks;
        return damage;
    }
};

int blowOf(Call& call) {
    // The floor of 100 lets even an empty lineup strike for 300, so every boss can be worn down.
    return 3 * std::max(lineupTotals(call).attack, 100);
}

struct Raids {
    static constexpr auto section = "raids";

    /// A newcomer finds one boss in each state.
    void start(Call& call) {
        constexpr int strangerId = 11;
        // Set back by twelve stays, a whole day, so this boss has long escaped. The reference is
        // used at once, because the next `add` ends it.
        add(call, ordinaryModels[1], 2, 10).foundAt -= 12 * stayMs;

        Boss& beaten = add(call, ordinaryModels[2], topLevel, 6);
        // The player strikes first and the finder takes the rest. That leaves a beaten boss with
        // the player among its attackers, which is what `awardOf` asks for.
        beaten.hit(self, blowOf(call));
        beaten.hit(beaten.finder, beaten.health);

        Boss& fighting = add(call, ordinaryModels[0], 3, 4);
        fighting.hit(fighting.finder, blowOf(call) * 7 / 10);
        fighting.hit(strangerId, blowOf(call) * 4 / 10);
    }

    /// Ends every reference to the others.
    Boss& add(Call& call, int modelId, int level, int finder) {
        const int health = maxHealthOf(level, modelId == awakenedModel);
        // The newest stand in front, so the oldest is dropped, even if its award is still
        // unclaimed.
        if (bosses.size() == mostBosses)
            bosses.pop_back();
        return *bosses.insert(bosses.begin(), {++lastId, modelId, level, finder, call.world.now(), health, health});
    }

    /// The newest first.
    std::vector<Boss> bosses;
    int lastId = 0;
    int encounters = 0;
};

Boss& bossWith(Call& call, int id) {
    std::vector<Boss>& bosses = call.state<Raids>().bosses;
    const auto boss = std::ranges::find(bosses, id, &Boss::id);
    // Also reached for a boss that `add` has dropped from the full list. The reference returned
    // holds until the next `add`.
    if (boss == bosses.end())
        throw BadRequest("no raid boss " + std::to_string(id));
    return *boss;
}

int secondsLeft(Call& call, const Boss& boss) {
    // Beaten bosses have no time left. Parts of a second are cut off, so a boss with 900 ms to go
    // already counts as gone.
    return boss.health > 0 ? int(std::max<qint64>(boss.foundAt + stayMs - call.world.now(), 0) / 1000) : 0;
}

bool isAbout(Call& call, const Boss& boss) {
    return secondsLeft(call, boss) > 0;
}

int stateOf(Call& call, const Boss& boss) {
    // Health is tested first, since a beaten boss is no longer about either and would otherwise
    // show as lost.
    return boss.health == 0 ? RaidState::WON : isAbout(call, boss) ? RaidState::FIGHTING : RaidState::LOST;
}

int awardOf(const Boss& boss) {
    // The player needs to have struck the boss, but not to have found it or dealt the last blow.
    if (boss.health > 0 || !boss.attackers.contains(self))
        return RaidAward::NONE;
    return boss.awardClaimed ? RaidAward::UNAVAILABLE : RaidAward::CLAIMABLE;
}

QString nameOf(Call& call, const Boss& boss) {
    return call.table("cards").row(boss.modelId).text("name");
}

Npc captain(Call& call, int id) {
    return id == self ? Npc{.id = call.playerId(), .name = call.role().name, .level = call.role().level}
                      : npc(call, id);
}

Shared<PowerEnemyBaseInfo> recordOf(Call& call, const Boss& boss) {
    return share(PowerEnemyBaseInfo{.powerEnemyId = boss.id,
                                    .awakeKind = boss.awakened(),
                                    .bossName = nameOf(call, boss),
                                    .itemIcon = QString::number(boss.modelId),
                                    .bigItemIcon = QString::number(boss.modelId),
                                    .bossLevel = boss.level,
                                    .maxLevel = topLevel,
                                    .attribute = call.table("cards").row(boss.modelId).number("attribute"),
                                    .curHp = boss.health,
                                    .maxHp = boss.maxHealth,
                                    .escpaeTime = secondsLeft(call, boss)});
}

void updateAlarm(Call& call) {
    // Worked out afresh from the whole list. An escape does not trigger this by itself; the alarm
    // changes at the next call.
    setRaidAlarm(call,
                 std::ranges::any_of(call.state<Raids>().bosses, [&](auto& boss) { return isAbout(call, boss); }));
}

void sendList(Call& call) {
    List<PowerEnemyInfo> rows;
    for (const Boss& boss : call.state<Raids>().bosses) {
        const Npc finder = captain(call, boss.finder);
        rows.push_back(
            share(PowerEnemyInfo{boss.id, finder.name, finder.level, nameOf(call, boss), boss.level, topLevel,
                                 stateOf(call, boss), awardOf(boss), Long::fromValue(std::uint64_t(boss.foundAt))}));
    }
    call.send(GC_POWER_ENEMY_LIST, rows);
    updateAlarm(call);
}

void sendPanel(Call& call, int bossId, int viewId) {
    call.send(GC_POWER_ENEMY_PANEL, viewId, recordOf(call, bossWith(call, bossId)));
}

void sendMetBoss(Call& call, int viewId) {
    sendPanel(call, meetRaidBoss(call), viewId);
}

void sendAttackers(Call& call, int bossId) {
    const Boss& boss = bossWith(call, bossId);
    List<PowerEnemyAttackInfo> rows;
    for (const auto& [id, tally] : boss.attackers) {
        const Npc attacker = captain(call, id);
        rows.push_back(share(PowerEnemyAttackInfo{attacker.userId(), attacker.name, attacker.level, tally.damage,
                                                  tally.attacks, id != self && !isFriend(call, id)}));
    }
    // The most damage comes first. Equal rows keep the order of their ids, which the map supplies.
    std::ranges::stable_sort(rows, std::greater(), &PowerEnemyAttackInfo::attackDamage);
    call.send(GC_POWER_ENEMY_BATTLE_LIST, recordOf(call, boss), rows);
}

void sendRewardCards(Call& call, int count) {
    List<CardRewardInfoData> rewards;
    List<GrowthInfoData> growths;
    for (int i = 0; i < count; ++i) {
        const Card& card = grantCard(call, rollModel(call, 2, 4));
        rewards.push_back(cardReward(call, card));
        growths.push_back(cardGrowth(call, card));
    }
    call.send(GC_POWER_ENEMY_REWARD, rewards, growths);
}

/// A boss that the player has both found and killed rises again, once.
void reward(Call& call, const Boss boss) {
    sendRewardCards(call, boss.awakened() ? 3 : 2);
    if (boss.finder == self && !boss.awakened()) {
        // `add` shifts the bosses in the list, which is why this method takes its boss as a copy.
        // The new one has its own id and the top level; since it is awakened, its defeat does not
        // bring another.
        const Boss& risen = call.state<Raids>().add(call, awakenedModel, topLevel, self);
        call.send(GC_AWAKE_POWER_ENEMY_PANEL, recordOf(call, risen));
    }
    updateAlarm(call);
}

void attack(Call& call, int bossId, const Attack& kind) {
    Boss& boss = bossWith(call, bossId);
    if (!isAbout(call, boss)) {
        call.tip(boss.health == 0 ? "强敌已经被击败了" : "强敌已经逃走了");
        return call.send(GC_POWER_ENEMY_DEATH);
    }
    // Points are taken only for a boss that is still about; on a shortage `spendKill` has already
    // made its offer.
    if (!spendKill(call, kind.cost))
        return;

    Battle battle{.type = BattleType::BOSS_SINGLE, .enemy = bossFleet(call, boss.modelId, boss.level)};
    // The battle must open with the health from before this attack, so this line has to stay ahead
    // of `hit`.
    battle.enemy.fighters.front().health = boss.health;
    battle.bossDamage = boss.hit(self, blowOf(call) * kind.blows);
    battle.won = boss.health == 0;
    // Paid whether or not the boss falls: a whole attack on level 3 gives 100 * 3 * 4 = 1200 gold.
    battle.gold = 100 * boss.level * kind.blows;
    if (!battle.won)
        battle.description =
            QString("%1受到%2点伤害，还剩%3点生命。").arg(battle.enemy.name).arg(battle.bossDamage).arg(boss.health);
    call.role().gold += battle.gold;

    playBattle(call, battle);
    call.send(GC_UPDATE_POWER_ENEMY_PANEL, recordOf(call, boss));
    // Stays last, because `reward` may add a boss and so end the reference `boss`.
    if (battle.won)
        reward(call, boss);
}

/// Three of them come at once, and leave the last blow to the player.
void callFriends(Call& call, int bossId) {
    Boss& boss = bossWith(call, bossId);
    const std::vector<Npc> friends = friendsOf(call);
    if (!isAbout(call, boss))
        return call.tip("这场战斗已经结束了");
    if (friends.empty())
        return call.tip("还没有可以邀请的好友");
    // Marks the call only after the other tests, so that a refused one does not use up the single
    // invitation for this boss.
    if (std::exchange(boss.friendsCalled, true))
        return call.tip("已经邀请过好友了");
    // Each helper takes an eighth of what the one before has left: 80 000 falls by 10 000, 8750
    // and 7656 to 53 594. An eighth, rounded down, can never finish the boss.
    for (const Npc& helper : friends | std::views::take(3))
        boss.hit(helper.id, boss.health / 8);
    call.tip("好友们赶来助战了");
    sendAttackers(call, bossId);
}

void claimAwards(Call& call) {
    int gold = 0;
    for (Boss& boss : call.state<Raids>().bosses) {
        // Marking the boss at once keeps a later request from paying it again. All awards are
        // added up into one grant: levels 10 and 3 give 13 000 gold.
        if (awardOf(boss) == RaidAward::CLAIMABLE) {
            boss.awardClaimed = true;
            gold += goldPerLevel * boss.level;
        }
    }
    if (gold > 0)
        grantWithTip(call, {.gold = gold});
    else
        call.tip("没有可以领取的奖励");
    sendList(call);
}

void refill(Call& call) {
    if (call.role().kill < call.role().maxKill)
        offerKill(call);
    else
        call.tip("杀气已满");
}

} // namespace

int meetRaidBoss(Call& call) {
    Raids& raids = call.state<Raids>();
    for (const Boss& boss : raids.bosses) {
        // A boss found by a friend does not count here, but an awakened one does, as the player is
        // its finder.
        if (boss.finder == self && isAbout(call, boss))
            return boss.id;
    }
    const int turn = raids.encounters++;
    // The first meeting brings the first model at level 1, the fifth brings the second model at
    // level 5, and from the tenth on the level stays at 10.
    raids.add(call, ordinaryModels[turn % ordinaryModels.size()], std::min(turn + 1, topLevel), self);
    updateAlarm(call);
    return raids.lastId;
}

void serveRaid(Routes& routes) {
    routes.on(CG_POWER_ENEMY_LIST, sendList);
    routes.on(CG_POWER_ENEMY_PANEL, sendPanel);
    routes.on(CG_POWER_ENEMY_FROM_TASK, sendMetBoss);
    routes.on(CG_POWER_ENEMY_FROM_EXPLORE, sendMetBoss);
    routes.on(CG_POWER_ENEMY_BATTLE_LIST, sendAttackers);
    routes.on(CG_POWER_ENEMY_ATTACK, [](Call& call, int bossId) { attack(call, bossId, ordinaryAttack); });
    routes.on(CG_POWER_ENEMY_WHOLE_ATTACK, [](Call& call, int bossId) { attack(call, bossId, wholeAttack); });
    routes.on(CG_INVITE_ALL_FRIEND, callFriends);
    routes.on(CG_FETCH_POWER_ENEMY_AWARD, claimAwards);
    routes.on(CG_FILL_KILL, refill);

    routes.command("强敌", "发现强敌", [](Call& call) {
        meetRaidBoss(call);
        call.tip("强敌出现了，回首页迎战吧");
    });
    routes.command("强敌", "强敌一分钟后逃走", [](Call& call) {
        // Sets the finding time so that 60 s of the stay are left. `min` keeps bosses that have
        // less time, or have already escaped, from gaining any.
        for (Boss& boss : call.state<Raids>().bosses)
            boss.foundAt = std::min(boss.foundAt, call.world.now() - stayMs + 60'000);
    });
}

} // namespace brisko::sandbox
