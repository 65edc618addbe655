// The tower climb. Each stage takes three fights: one for figures, one for a piece and a card, and one with its boss.

#include "sandbox/climb.h"

#include "model/ids/CurrencyType.h"
#include "model/records/AdventureRecords.h"
#include "net/ClimbMessages.h"
#include "sandbox/bag.h"
#include "sandbox/battle.h"
#include "sandbox/cards.h"
#include "sandbox/player.h"
#include "sandbox/raid.h"
#include "sandbox/treasure.h"

namespace brisko::sandbox {

namespace {

// Runs the tower climb from the list of towers down to a single fight. A tower's toll is paid
// once, and a stage opens when the one below is complete; both are derived from the Climb state
// whenever they are needed. A fight costs vim, pays gold and experience at once, and then the
// number of fights already won decides what else happens. Afterwards the stage is sent again with
// its new progress, followed by the closing message.
constexpr int leastSlots = 5;
constexpr int prizeItemCount = 2;

std::vector<int> stagesOf(Call& call, int towerId) {
    std::vector<int> ids;
    for (const Row& stage : call.table("stages")) {
        if (stage.number("tower") == towerId)
            ids.push_back(stage.number("id"));
    }
    return ids;
}

int percentOf(Call& call, const std::vector<int>& stageIds) {
    int won = 0;
    // Wins beyond the third come from repeating a finished stage and must not count, or one stage
    // could make up for another. A stage never fought is entered with 0.
    for (const int id : stageIds)
        won += std::min(call.state<Climb>().fights[id], Climb::fightsPerStage);
    // Seven wins in a tower of four stages give 700 / 12 = 58. The list must not be empty, since
    // its size is part of the divisor.
    return 100 * won / (Climb::fightsPerStage * static_cast<int>(stageIds.size()));
}

bool isPaid(Call& call, const Row& tower) {
    return tower.number("toll") == 0 || call.state<Climb>().tollsPaid.contains(tower.number("id"));
}

/// The stages of a tower have consecutive ids.
bool isOpen(Call& call, const Row& stage) {
    const int below = stage.number("id") - 1;
    // A stage without a row for the id below is the lowest and needs only the toll.
    return isPaid(call, call.table("towers").row(stage.number("tower"))) &&
           (!call.table("stages").find(below) || percentOf(call, {below}) == 100);
}

void sendTowers(Call& call) {
    List<TowerInfoData> towers;
    for (const Row& tower : call.table("towers")) {
        const int id = tower.number("id");
        const int toll = tower.number("toll");
        // The same test decides the label here and the charge in enterTower.
        const bool paid = isPaid(call, tower);
        towers.push_back(share(TowerInfoData{
            .name = tower.text("name"),
            .towerId = id,
            .icon = id,
            .desc = tower.text("description"),
            .baseMoney = tower.number("gold"),
            .baseExp = tower.number("exp"),
            .accomplishment = percentOf(call, stagesOf(call, id)),
            .openDesc = paid ? QString("全天开放") : QString("支付 %1 金币后开放").arg(toll),
            .completeStatus = paid,
            .costDesc = QString("首次进入%1需要支付 %2 金币，是否继续？").arg(tower.text("name")).arg(toll)}));
    }
    call.send(GC_TOWER_LIST, towers);
}

void enterTower(Call& call, int towerId) {
    const Row* tower = call.table("towers").find(towerId);
    if (!tower) // The player left a stage's page before its detail had come.
        return sendTowers(call);
    // A tower that is free or already paid skips the payment. When the payment fails, the toll is
    // not recorded and no stages are sent.
    if (!isPaid(call, *tower) && !pay(call, CurrencyType::GOLD, tower->number("toll")))
        return;
    call.state<Climb>().tollsPaid.insert(towerId);

    List<TowerQuestInfoData> stages;
    for (const int id : stagesOf(call, towerId)) {
        const Row& stage = call.table("stages").row(id);
        List<CardRewardInfoData> cards;
        // These cards are a preview at level 1 and are not granted.
        for (const int modelId : stage.numbers("cards"))
            cards.push_back(cardReward(call, Card{.modelId = modelId}));
        // At least five slots are announced: two cards still give 5, seven cards give 7.
        stages.push_back(
            share(TowerQuestInfoData{towerId, id, stage.text("name"), stage.number("vim"), percentOf(call, {id}),
                                     std::max(static_cast<int>(cards.size()), leastSlots), cards}));
    }
    call.send(GC_TOWER_MODEL_LIST, tower->numbers("soldiers"));
    call.send(GC_TOWER_QUEST_LIST, tower->text("name"), towerId, stages);
}

// The tower's id from the client is ignored, as the stage's row names its tower.
void sendStage(Call& call, int, int stageId) {
    const Row& stage = call.table("stages").row(stageId);
    call.send(GC_TOWER_QUEST_DETAIL, stage.number("tower"), stageId, stage.text("name"), percentOf(call, {stageId}),
              isOpen(call, stage));
}

void giveBonus(Call& call, const Row& tower) {
    // Comes on top of the full gold that fight has already paid; 50 gold give another 12.
    const int gold = tower.number("gold") / 4;
    call.role().gold += gold;
    ++call.role().vim;
    call.send(GC_TOWER_QUEST_DATA_REWARD, 0, gold, 0, 1, 0, 0);
}

void givePieceAndCard(Call& call, const Row& stage) {
    const std::vector<int> models = stage.numbers("cards");
    // Each card in the stage's list can be drawn, and the list must not be empty.
    const Card& card = grantCard(call, models[call.world.roll(0, static_cast<int>(models.size()) - 1)]);
    call.send(GC_TOWER_QUEST_CARD_REWARD, cardReward(call, card), cardGrowth(call, card));
    call.send(GC_TOWER_QUEST_FRAGMENT_REWARD, givePiece(call));
}

// Grants one card and two of each prize item, then reports them together in one message.
void givePrizes(Call& call, const Row& tower) {
    const Card& card = grantCard(call, tower.number("prizeCard"));
    const CardRewardInfoData won = *cardReward(call, card);
    // The fields are filled by position, so their order must follow the record's.
    const TowerCardRewardInfoData prize{
        won.type,    won.name,  won.description,   won.largeIcon,     won.largeIcon,
        won.quality, won.level, won.heroAttribute, won.heroCountry,   won.originalHealth,
        won.attack,  won.armor, won.skillInfo,     won.equipmentType, 1};
    const Shared<GrowthInfoData> growth = cardGrowth(call, card);
    List<TowerItemRewardInfoData> items;
    for (const int id : tower.numbers("prizeItems")) {
        const Row& item = call.table("items").row(id);
        giveItem(call, id, prizeItemCount);
        items.push_back(share(TowerItemRewardInfoData{0, item.text("name"), item.text("description"), item.text("id"),
                                                      item.text("id"), item.number("quality"), prizeItemCount}));
    }
    call.send(GC_TOWER_REWATD_LIST, {share(prize)}, items, {growth}, 1);
}

bool beatBoss(Call& call, const Row& tower, const Row& stage) {
    // The fight has paid the tower's experience and gold, whatever the outcome.
    Battle battle{.type = BattleType::BOSS_MULTI,
                  .enemy = bossFleet(call, tower.number("boss"), stage.number("level")),
                  .exp = tower.number("exp"),
                  .gold = tower.number("gold")};
    // The outcome must be settled before the report is built, because its rounds lead up to it.
    battle.won = outguns(call, battle.enemy);
    call.send(GC_TOWER_QUEST_BATTLE_REPORT, battleReport(call, battle));
    if (!battle.won)
        return false;
    // With no stage above, this was the last one and the prizes are due. The next stage is looked
    // up by id alone.
    if (const int above = stage.number("id") + 1; call.table("stages").find(above))
        call.send(GC_TOWER_QUEST_PASSED_INFO, tower.number("id"), above);
    else
        givePrizes(call, tower);
    return true;
}

void fight(Call& call, const Row& tower, const Row& stage) {
    call.role().gold += tower.number("gold");
    gainExp(call, tower.number("exp"));
    call.send(GC_TOWER_QUEST_EXP_GOLE_REWARD, tower.number("exp"), tower.number("gold"));

    Climb& climb = call.state<Climb>();
    // A reference into the map, so the changes below are saved directly. A first visit creates the
    // entry with 0.
    int& won = climb.fights[stage.number("id")];
    if (won == Climb::fightsPerStage - 1) {
        // A victory adds 1 and a defeat 0, so a lost boss fight leaves the count at 2 and the next
        // attempt meets the boss again.
        won += beatBoss(call, tower, stage);
    } else if (won++ % 2 == 1) {
        // The count was raised in the condition, for the branches below as well. Past the boss the
        // fights alternate: a count of 3 brings a card, 4 a bonus or an encounter.
        givePieceAndCard(call, stage);
    } else if (--climb.fightsToEncounter > 0) {
        giveBonus(call, tower);
    } else {
        // A fresh Climb supplies the starting value, so the number is kept in one place.
        climb.fightsToEncounter = Climb().fightsToEncounter;
        meetRaidBoss(call);
        call.send(GC_CLIMB_POWERENEMY);
    }
}

void execute(Call& call, int towerId, int stageId) {
    const Row* stage = call.table("stages").find(stageId);
    if (!stage || !isOpen(call, *stage))
        return call.tip("请先攻下前一层");
    // Vim is spent only after the stage is known to be open, and before anything is paid out.
    if (!spendVim(call, stage->number("vim")))
        return;
    fight(call, call.table("towers").row(stage->number("tower")), *stage);
    // Must follow the fight to show the new percentage.
    sendStage(call, towerId, stageId);
    call.send(GC_TOWER_QUEST_REWATD_END);
}

} // namespace

void serveClimb(Routes& routes) {
    routes.on(CG_ENTER_CLIMB, sendTowers);
    routes.on(CG_ENTER_TOWER, enterTower);
    routes.on(CG_ENTER_TOWER_QUEST, sendStage);
    routes.on(CG_EXEC_TOWER_QUEST, execute);

    // Clears the tolls and the countdown along with the wins.
    routes.command("灯塔", "重置进度", [](Call& call) { call.state<Climb>() = {}; });
    // The next fight that counts down reaches 0 and meets the raid boss; card and boss fights do
    // not count.
    routes.command("灯塔", "即将遇到强敌", [](Call& call) { call.state<Climb>().fightsToEncounter = 1; });
    routes.command("灯塔", "直达塔顶", [](Call& call) {
        for (const Row& stage : call.table("stages")) {
            const int id = stage.number("id");
            // Stages with another above them are set to three wins, the topmost to two, which
            // leaves just its boss. Tolls still have to be paid.
            call.state<Climb>().fights[id] = Climb::fightsPerStage - (call.table("stages").find(id + 1) ? 0 : 1);
        }
    });
}

} // namespace brisko::sandbox
