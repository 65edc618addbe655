// Improving cards: feeding, evolution and the skill re-roll. A request that names a card which is gone or unfit, as a
// second tap on a button does, is refused with a tip.

#include "model/ids/CardTypes.h"
#include "model/ids/CurrencyType.h"
#include "net/CardMessages.h"
#include "sandbox/cards.h"
#include "sandbox/player.h"

#include <algorithm>

namespace brisko::sandbox {

namespace {

// Serves three ways of spending cards on another card, each ending in one request that quotes
// while its commit flag is zero and carries the change out otherwise. A handler first finds the
// named cards and refuses unfit ones, then works out the cost, and only on a commit takes the
// gold, changes the target and removes what was spent. Gold comes before any change to a card, so
// a failed payment leaves the cards as they were. Pointers from the card lookups point at the
// player's own cards, so handlers copy what they still need before cards are removed. The lists
// shown beforehand group spendable cards by model or page through cards that pass a filter.
constexpr int done = 0;
// Stands in when a request for sacrifices gives a negative order.
constexpr int lowestLevelFirst = 6;
constexpr int maxSkillLevel = 10;

void refuse(Call& call) {
    call.tip("所选的卡牌已经无法使用");
}

QString roleOf(Call& call, const Card& card) {
    return modelOf(call, card).text("role");
}

int qualityOf(Call& call, const Card& card) {
    return modelOf(call, card).number("quality");
}

// A missing card and a card of the wrong role both give null, so callers need a single check to
// refuse either.
const Card* findInRole(Call& call, Long id, const QStringList& roles) {
    const Card* card = findCard(call, id);
    return card && roles.contains(roleOf(call, *card)) ? card : nullptr;
}

/// The copies that the player has of one model.
struct Stack {
    // Points into the player's owned cards, so a stack must be used before any card is granted or
    // removed.
    const Card* top = nullptr;
    int count = 0;
};

// Groups the cards of the given roles by model. Each further copy replaces the top and raises the
// count, so the top is the last copy in the owned order. The map keeps the models sorted by id,
// which makes the lists built from it stable.
std::map<int, Stack> stacksOf(Call& call, const QStringList& roles) {
    std::map<int, Stack> stacks;
    for (const Card& card : call.state<Cards>().owned) {
        if (roles.contains(roleOf(call, card)))
            stacks[card.modelId] = {&card, stacks[card.modelId].count + 1};
    }
    return stacks;
}

// Describes a whole stack by the row of its top card, adding the number of copies and a kind whose
// meaning each caller chooses. The last field stays empty here; listAssists fills it in
// afterwards.
template <class Record>
Shared<Record> stackRow(Call& call, const Stack& stack, int kind) {
    const auto row = cardRow(call, *stack.top);
    return share(Record{row->id,
                        row->smallIconId,
                        row->quality,
                        row->level,
                        row->status,
                        row->name,
                        row->cardType,
                        row->cardModelId,
                        row->resurrectNeedTime,
                        kind,
                        stack.count,
                        {}});
}

void sendMainCards(Call& call, int start, const List<int>& kinds, const CardFilter& filter) {
    const CardPage page = cardPage(call, start, kinds, filter);
    call.send(GC_CARD_ENTITY_LIST_NEWLY, page.rows, page.total, start, Cards::capacity);
}

// Feeding. Heroes take idle heroes and equipment takes idle equipment; a copy of the target breaks its level limit.

/// Later pages are asked for without the filter and order of the first.
struct SacrificeListing {
    static constexpr auto section = "sacrificeListing";
    SelectPolicy policy;
};

// The price for each card fed, not for the whole meal: a target at level 10 costs 200 + 50 * 10 =
// 700 a card, so three cards cost 2100.
int feedingFee(const Card& target) {
    return 200 + 50 * target.level;
}

// The one rule for both the listing and the feeding itself, so what is listed is judged again when
// it is used. A status other than 0 means that the card stands in the lineup, and the target can
// never be fed to itself.
bool canFeed(Call& call, const Card& target, const Card& card) {
    const Row& model = modelOf(call, card);
    return card.id != target.id && card.status == 0 && isPlayable(model) &&
           model.number("kind") == modelOf(call, target).number("kind");
}

void listSacrifices(Call& call, Long targetId, int start, const List<bool>& qualities, int order) {
    const Card* target = findCard(call, targetId);
    if (!target)
        return refuse(call);
    SelectPolicy& policy = call.state<SacrificeListing>().policy;
    // Only the first page stores the filter and order. Later pages reuse the stored ones and
    // ignore what their own request carries, so a first page has to come before them.
    if (start == 0)
        policy = {.qualities = qualities, .order = order < 0 ? lowestLevelFirst : order};
    const CardPage page = cardPage(call, start, policy, [&](const Card& card) { return canFeed(call, *target, card); });
    call.send(GC_CARD_ENTITY_LIST_FOR_SACRIFICE, page.rows, page.total, start, 0, feedingFee(*target));
}

// Works on a copy and returns it, so a preview changes nothing. Experience counts from the start
// of the current level: if a level needs 100 and the card holds 250, it rises by one and keeps 150
// towards the next.
Card fed(Call& call, Card target, int exp) {
    target.exp += exp;
    for (; target.level < maxLevel(call, target) && target.exp >= levelExp(target.level); ++target.level)
        target.exp -= levelExp(target.level);
    // Matters only at the highest level, where the loop stops with experience left over. The
    // surplus beyond one full level is dropped.
    target.exp = std::min(target.exp, levelExp(target.level));
    return target;
}

void feed(Call& call, Long targetId, const List<Long>& fedIds, int commit) {
    const Card* target = findCard(call, targetId);
    // A set, so that an id sent twice is counted, charged and removed once.
    const std::set<Long> ids(fedIds.begin(), fedIds.end());
    if (!target || ids.empty())
        return refuse(call);

    // Copied because the result message shows the card as it was, after the owned card has been
    // overwritten.
    const Card before = *target;
    Card after = before;
    int exp = 0;
    for (const Long id : ids) {
        const Card* card = findCard(call, id);
        // One unfit card refuses the whole meal, and as nothing has been paid or changed yet,
        // there is nothing to undo.
        if (!card || !canFeed(call, before, *card))
            return refuse(call);
        // A card of quality 3 at level 5 is worth 150 * 3 + 50 * 5 = 700 experience. A copy of the
        // target's model gives this too, even when the break level can rise no further.
        exp += 150 * qualityOf(call, *card) + 50 * card->level;
        if (card->modelId == before.modelId && after.breakLevel < maxBreakLevel(call, before))
            ++after.breakLevel;
    }
    // Comes after the loop because the break levels gained there may raise the level limit that
    // fed checks.
    after = fed(call, after, exp);

    // Priced by the level before feeding, so levels gained by this meal do not make it dearer.
    const int cost = feedingFee(before) * static_cast<int>(ids.size());
    if (commit && !pay(call, CurrencyType::GOLD, cost))
        return;
    call.send(GC_CARD_SACRIFICE_RESPONSE, done, levelExp(before.level) - before.exp, exp, cost, commit);
    if (!commit)
        return;
    ownedCard(call, targetId) = after;
    for (const Long id : ids)
        removeCard(call, id);
    call.send(GC_CARD_SACRIFICE_PROCESS, cardInfo(call, before), cardInfo(call, after), 0, 0, 0, 0,
              cardGrowth(call, before), cardGrowth(call, after), after.breakLevel > before.breakLevel);
}

// Evolution. A first-class material lights one star and a second-class one two; an auxiliary card adds another.

int materialClass(Call& call, const Card& material) {
    return qualityOf(call, material) > QualityType::QUALITY_RARE ? 2 : 1;
}

// The highest growth comes from the card's growth information, so the result is how many stars can
// still be lit; zero or less means that the card is finished.
int starsLeft(Call& call, const Card& card) {
    return cardGrowth(call, card)->maxGrowth - card.growth;
}

int totalGrowth(Call& call, const Card& card) {
    const Figures growth = growthValuesOf(call, card);
    return growth.attack + growth.armor + growth.health;
}

/// The share by which the card's growth values rise in all, in hundredths of a per cent: what the result will show.
int promisedGrowth(Call& call, const Card& before, int stars) {
    Card after = before;
    after.growth += stars;
    const int total = totalGrowth(call, before);
    // A total that goes from 300 to 345 gives 10000 * 45 / 300 = 1500, or 15 per cent. A card
    // without growth values gives 0 instead of a division by zero.
    return total > 0 ? 10'000 * (totalGrowth(call, after) - total) / total : 0;
}

Shared<HeroCardAttrData> attributesOf(Call& call, const Card& card) {
    const Figures base = figuresOf(call, card);
    const Figures growth = growthValuesOf(call, card);
    // A figure that the card lacks altogether is reported as -1, which keeps it apart from a
    // growth value that is really 0.
    const auto unlessAbsent = [](int figure, int value) { return figure > 0 ? value : -1; };
    return share(HeroCardAttrData{base.attack, base.armor, base.health, unlessAbsent(base.attack, growth.attack),
                                  unlessAbsent(base.armor, growth.armor), unlessAbsent(base.health, growth.health)});
}

void listEvolvable(Call& call, int start, Long, const List<int>& kinds, int) {
    sendMainCards(call, start, kinds, [&](const Card& card) { return starsLeft(call, card) > 0; });
}

void listMaterials(Call& call) {
    List<CardEntityKindClientInfo> rows;
    for (const auto& [model, stack] : stacksOf(call, {"material"}))
        rows.push_back(stackRow<CardEntityKindClientInfo>(call, stack, materialClass(call, *stack.top)));
    call.send(GC_QUERY_GROWTH_STUFF_CARD_LIST, rows);
}

// Only the first id is looked at, though the request and the answer both carry lists.
void sendMaterial(Call& call, const List<Long>& ids) {
    const Card* card = ids.empty() ? nullptr : findInRole(call, ids.front(), {"material"});
    if (!card)
        return refuse(call);
    call.send(GC_STUFF_CARD_ENTITY_CLIENT_INFO, {cardInfo(call, *card)}, {0}, {cardGrowth(call, *card)});
}

void offerAuxiliary(Call& call) {
    const auto stacks = stacksOf(call, {"auxiliary"});
    if (stacks.empty())
        return call.tip("没有可用的辅助卡");
    // The stacks are sorted by model id, so the auxiliary card with the lowest model id is offered
    // when the player has several kinds.
    const auto& [card, count] = stacks.begin()->second;
    call.send(GC_QUERY_GROWTH_AUXI_CARD, cardInfo(call, *card), 0, cardGrowth(call, *card), count,
              modelOf(call, *card).text("description"));
}

void evolve(Call& call, Long mainId, Long materialId, Long auxiliaryId, int commit) {
    const Card* main = findCard(call, mainId);
    const Card* material = findInRole(call, materialId, {"material"});
    const Card* auxiliary = findInRole(call, auxiliaryId, {"auxiliary"});
    // The auxiliary card is optional: no id means none was chosen, while an id that leads to no
    // auxiliary card is refused.
    if (!main || !material || (!auxiliary && !auxiliaryId.isNone()))
        return refuse(call);
    // A second-class material with an auxiliary card would light 2 + 1 = 3 stars, but a card with
    // two left gets only two. The preview and the commit both use this capped number.
    const int stars = std::min(materialClass(call, *material) + (auxiliary ? 1 : 0), starsLeft(call, *main));
    if (stars <= 0)
        return call.tip("这张卡牌已经进化到顶");

    const Card before = *main;
    // Depends on the stars already lit, not on how many are added: a card with three pays 2000 * 4
    // = 8000.
    const int cost = 2000 * (before.growth + 1);
    const QString help = auxiliary ? modelOf(call, *auxiliary).text("name") + "：本次进化额外点亮一颗成长星。" : "";
    if (commit && !pay(call, CurrencyType::GOLD, cost))
        return;
    call.send(GC_CARD_GROWTH_RESPONSE, done, promisedGrowth(call, before, stars), cost, help, commit);
    if (!commit)
        return;
    removeCard(call, materialId);
    removeCard(call, auxiliaryId);
    // Looked up again by id, because the removals above may have moved the cards that main pointed
    // into.
    Card& after = ownedCard(call, mainId);
    after.growth += stars;
    call.send(GC_CARD_GROWTH_PROCESS, cardInfo(call, after), 0, cardGrowth(call, after), attributesOf(call, before),
              attributesOf(call, after));
}

// Re-roll. A hero takes the skill of another model, or its own goes up a level.

void listRerollable(Call& call, int start, Long, const List<int>& kinds, int) {
    sendMainCards(call, start, kinds, {});
}

void listAssists(Call& call, Long mainId, int, const List<bool>&, int) {
    const Card* main = findCard(call, mainId);
    if (!main)
        return refuse(call);
    List<CardEntityBaptizeClientInfo> rows;
    for (const auto& [model, stack] : stacksOf(call, {"reroll", "tutor"})) {
        const bool tutor = roleOf(call, *stack.top) == "tutor";
        // The kind is 1 for a tutor and 0 for a random re-roll. A tutor's row then names the
        // hero's own skill, since that is the one it raises.
        rows.push_back(stackRow<CardEntityBaptizeClientInfo>(call, stack, tutor));
        rows.back()->skillName = tutor ? cardDetail(call, *main)->skillName : "随机";
    }
    call.send(GC_QUERY_BAPTIZE_HELP_CARD_LIST, rows, static_cast<int>(rows.size()), 0, Cards::capacity);
}

// Draws again until a hero model comes up that differs from the present skill's, so the odds among
// the remaining heroes stay those of rollModel. It needs at least one such hero to be drawable, or
// the loop would not end.
int rollOtherSkill(Call& call, const Card& hero) {
    // A skill model of 0 means that the hero still has the skill of its own model.
    const int present = hero.skillModelId ? hero.skillModelId : hero.modelId;
    for (;;) {
        const int model = rollModel(call);
        if (model != present && call.table("cards").row(model).number("kind") == CardKind::HERO)
            return model;
    }
}

void reroll(Call& call, Long mainId, const List<Long>& assistIds, int commit) {
    Card* hero = findCard(call, mainId);
    const Card* assist = assistIds.empty() ? nullptr : findInRole(call, assistIds.front(), {"reroll", "tutor"});
    if (!hero || kindOf(call, *hero) != 0 || !assist)
        return refuse(call);
    const bool tutor = roleOf(call, *assist) == "tutor";
    // Checked before the price, so a hero at the limit loses neither gold nor tutor. The client
    // still gets an answer, with no cost and no commit.
    if (tutor && hero->skillLevel >= maxSkillLevel) {
        call.tip("技能已经升到最高级");
        return call.send(GC_CARD_BAPTIZE_RESPONSE, done, 0, 0, false);
    }

    // Taken before the level rises, so the answer names the price that was paid: a tutor for skill
    // level 4 costs 12000, while a random re-roll costs 5000 at any level.
    const int cost = tutor ? 3000 * hero->skillLevel : 5000;
    if (commit) {
        if (!pay(call, CurrencyType::GOLD, cost))
            return;
        if (tutor)
            ++hero->skillLevel;
        else
            hero->skillModelId = rollOtherSkill(call, *hero);
        // Comes last because hero points into the same collection that this removes from.
        removeCard(call, assistIds.front());
    }
    call.send(GC_CARD_BAPTIZE_RESPONSE, done, 0, cost, commit);
}

void grantMaterials(Call& call) {
    // Selects by exclusion, so a new kind of unplayable card in the table is granted as well
    // unless its role is boss.
    for (const Row& model : call.table("cards")) {
        if (!isPlayable(model) && model.text("role") != "boss")
            grantCard(call, model.number("id"));
    }
    call.tip("获得每种材料卡和辅助卡各一张");
}

} // namespace

void serveEnhance(Routes& routes) {
    routes.on(CG_QUERY_CARD_ENTITY_LIST_FOR_SACRIFICE, listSacrifices);
    routes.on(CG_CARD_SACRIFICE, feed);

    routes.on(CG_QUERY_GROWTH_CARD_LIST, listEvolvable);
    routes.on(CG_QUERY_GROWTH_STUFF_CARD_LIST, listMaterials);
    routes.on(CG_QUERY_STUFF_CARD_ENTITY, sendMaterial);
    routes.on(CG_QUERY_GROWTH_AUXI_CARD, offerAuxiliary);
    routes.on(CG_CARD_GROWTH, evolve);

    routes.on(CG_QUERY_BAPTIZE_CARD_LIST, listRerollable);
    routes.on(CG_QUERY_BAPTIZE_HELP_CARD_LIST, listAssists);
    routes.on(CG_CARD_BAPTIZE, reroll);

    routes.command("卡牌", "获得进化与洗练材料", grantMaterials);
}

} // namespace brisko::sandbox
