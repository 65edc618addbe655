// The card collection: its rules and records, the card bag and the select policy.

#include "sandbox/cards.h"

#include "model/ids/CardTypes.h"
#include "model/ids/CurrencyType.h"
#include "net/CardMessages.h"
#include "sandbox/player.h"

#include <algorithm>

namespace brisko::sandbox {

namespace {

// Keeps the player's cards and derives everything shown about them from table rows. Cards are
// stored in one vector in the Cards state; names, figures, limits and the fallen mark are worked
// out anew from the model row, level, growth and clock for each message. Requests enter through
// the routes at the end, look cards up by id and answer with records that describe and its callers
// fill. Lists pass through cardPage, which filters by policy, sorts by rankOf and cuts out one
// page. The last list request is remembered so that a new policy can refresh it.
constexpr int pageSize = 10;
constexpr int reviveCost = 10;
constexpr int restMs = 30 * 60'000;

struct Gift {
    int modelId;
    int copies = 1;
    int level = 1;
};

// Omitted values fall back to one copy at level 1, so {1001, 3} means three untrained copies and
// {2003} a single one.
constexpr Gift firstCards[] = {
    {1004, 1, 12}, {1007, 2, 10}, {1108, 1, 8}, {1014, 1, 6}, {1107, 2, 5}, {1010, 2, 3}, {1103, 1, 2}, {1001, 3},
    {1005, 2},     {1101, 2},     {2004, 1, 5}, {2003},       {2001, 3},    {2103, 1, 3}, {2101, 2},    {2204, 1, 2},
    {2201, 2},     {3001, 3},     {3002, 2},    {3003, 2},    {3004, 3},    {3005, 2},
};

int restLeft(Call& call, const Card& card) {
    // A card that never fell has fallenUntil 0, which gives a negative difference and is clamped
    // to 0. The upper bound keeps the 64-bit difference within an int.
    return static_cast<int>(std::clamp<qint64>(card.fallenUntil - call.world.now(), 0, INT_MAX));
}

const Row& skillOf(Call& call, const Card& card) {
    // A borrowed skill takes its texts from the other model's row, while the rest of the card
    // still comes from its own.
    return call.table("cards").row(card.skillModelId ? card.skillModelId : card.modelId);
}

QString skillInfo(Call& call, const Card& card) {
    const QString info = skillOf(call, card).text("skillInfo");
    // The suffix counts the levels above the first: skill level 3 shows +2, level 1 shows the bare
    // text.
    return card.skillLevel > 1 ? QStringLiteral("%1 +%2").arg(info).arg(card.skillLevel - 1) : info;
}

int evolved(int figure, const Card& card) {
    // Multiplying before dividing keeps the tenths: 57 with three evolutions is 57 * 13 / 10 = 74.
    // Dividing first would give 65.
    return figure * (10 + card.growth) / 10;
}

/// Each star adds a tenth of the value, rounded up, so that even a small one visibly grows with every star.
int evolvedGrowth(int value, const Card& card) {
    // A value of 12 with three stars becomes 12 + 3 * 2 = 18. A value of 0 stays 0, because 9 / 10
    // is 0 in whole numbers.
    return value + card.growth * ((value + 9) / 10);
}

/// Fills what the full card and the detail sheet have in common.
template <class Record>
Shared<Record> describe(Call& call, const Card& card) {
    const Row& model = modelOf(call, card);
    const Figures figures = figuresOf(call, card);
    const auto record = std::make_shared<Record>();
    record->type = model.number("kind");
    record->name = model.text("name");
    record->description = model.text("description");
    record->largeIcon = model.text("id");
    record->quality = model.number("quality");
    record->level = card.level;
    record->skillInfo = skillInfo(call, card);
    record->heroAttribute = model.number("attribute");
    record->heroCountry = model.number("country");
    record->equipmentType = model.number("equipType");
    record->attack = figures.attack;
    record->armor = figures.armor;
    // The branch not chosen is not compiled for that record type, so each record needs only the
    // fields of its own branch. A plain if would demand both sets of fields from both.
    if constexpr (std::is_same_v<Record, CardRewardInfoData>) {
        record->originalHealth = figures.health;
    } else {
        record->health = figures.health;
        record->id = card.id;
        record->currentExp = card.exp;
        record->levelExp = levelExp(card.level);
        record->resurrectNeedTime = restLeft(call, card);
        record->sacrificeType = model.number("sacrificeType");
        record->additionalPropertyType = record->equipmentType;
        // The sum yields the one figure that a piece of equipment has, without asking which of the
        // three it is.
        if (record->type == CardKind::EQUIPMENT)
            record->additionalValue = figures.attack + figures.armor + figures.health;
    }
    return record;
}

/// Cards are listed by ascending rank.
auto rankOf(Call& call, const Card& card, int order) {
    const Row& model = modelOf(call, card);
    const Figures figures = figuresOf(call, card);
    // Cards that are not playable get a group behind the last equipment kind, so they end a list
    // with heroes first and open one with equipment first.
    const int group = isPlayable(model) ? kindOf(call, card) : EquipType::HORSE + 1;
    // The position in this array is the sort order that the client picks, so it must match
    // sortPolicyString in sendPolicy. Negated keys sort from high to low: attack 300 gives -300
    // and comes before -250.
    const int keys[] = {-figures.attack, -figures.armor, -figures.health, group, -group, -card.level, card.level};
    // An order outside the array falls back to heroes first. Quality, level and model break ties,
    // and the card's id comes last to make every rank unique, which the map in cardPage relies on.
    return std::tuple(order >= 0 && order < std::ssize(keys) ? keys[order] : group, -model.number("quality"),
                      -card.level, card.modelId, card.id);
}

bool isTicked(const std::vector<bool>& ticks, int index) {
    // A kind or quality beyond the end of the ticks counts as ticked, so an empty or short list
    // from the client hides nothing that it does not mention. The index must not be negative.
    return index >= std::ssize(ticks) || ticks[index];
}

void sendList(Call& call, int start) {
    const Cards& cards = call.state<Cards>();
    const CardPage page = cardPage(call, start, cards.listedKinds,
                                   [&](const Card& card) { return !(card.status & cards.listedWithout); });
    call.send(GC_CARD_ENTITY_LIST, page.rows, page.total, start, Cards::capacity);
}

/// The last value holds the status bits of the cards to leave out.
void listCards(Call& call, int start, Long, const List<int>& kinds, int without) {
    // Both values are stored before sending because sendList reads them from the state. The start
    // is not stored, as a refreshed list begins at the top again.
    call.state<Cards>().listedKinds = kinds;
    call.state<Cards>().listedWithout = without;
    sendList(call, start);
}

void sendCards(Call& call, const List<Long>& ids) {
    List<CardEntityClientInfo> infos;
    List<GrowthInfoData> growths;
    for (const Long id : ids) {
        // Unknown ids are skipped in both lists at once, so that infos and growths still match by
        // position.
        if (const Card* card = findCard(call, id)) {
            infos.push_back(cardInfo(call, *card));
            growths.push_back(cardGrowth(call, *card));
        }
    }
    call.send(GC_CARD_ENTITY_CLIENT_INFO, infos, List<int>(infos.size()), growths);
}

void sendDetail(Call& call, Long id) {
    if (const Card* card = findCard(call, id))
        call.send(GC_CARD_DETAIL, cardDetail(call, *card));
}

void sendPolicy(Call& call) {
    // The labels are matched by position: a card type by its kindOf, a quality by its number minus
    // 1, and a sort order by its place in the keys of rankOf.
    const SelectPolicy& policy = call.state<Cards>().policy;
    call.send(GC_SELECT_POLICY, share(SelectPolicyClientInfo{
                                    .userId = call.userId(),
                                    .cardTypeString = {"武将", "武器", "防具", "船具"},
                                    .cardQualityString = {"普通", "精良", "稀有", "无双", "神话"},
                                    .sortPolicyString = {"攻击从高到低", "防御从高到低", "生命从高到低", "武将在前",
                                                         "装备在前", "等级从高到低", "等级从低到高"},
                                    .typeSelected = List<S8>(policy.kinds.begin(), policy.kinds.end()),
                                    .qualitySelected = List<S8>(policy.qualities.begin(), policy.qualities.end()),
                                    .sortPolicy = policy.order,
                                }));
}

void savePolicy(Call& call, const List<bool>& kinds, const List<bool>& qualities, int order) {
    call.state<Cards>().policy = {kinds, qualities, order};
    // Repeats the last request with its kinds and left-out status, now under the new policy. If
    // that request named kinds, they still take precedence over the ticks just saved.
    sendList(call, 0);
}

void revive(Call& call, Long id) {
    Card& card = ownedCard(call, id);
    // Only a hero that is still down costs diamonds; one whose rest has run out in the meantime is
    // confirmed for free. If the payment fails, the card stays as it is and no result is sent.
    if (isFallen(call, card) && !pay(call, CurrencyType::DIAMOND, reviveCost))
        return;
    card.fallenUntil = 0;
    call.send(GC_RESURRECT_HERO_RESULT, id);
}

void presentCard(Call& call, const QString& modelId) {
    // Without an id it draws a card of rare quality or better. Text that is not a number turns
    // into 0, and the lookup below refuses an id that has no row.
    const int model = modelId.isEmpty() ? rollModel(call, QualityType::QUALITY_RARE) : modelId.toInt();
    if (!call.table("cards").find(model))
        return call.tip("没有这张卡牌");
    // grantCard enters the model in hadModels, so asking after it would always find the card
    // known.
    const bool isNew = !hasHad(call, model);
    const Card& card = grantCard(call, model);
    call.send(GC_SHOW_CARD_INFO_PANEL, cardInfo(call, card), isNew, cardGrowth(call, card));
}

/// Fells the first hero that still stands, those of the lineup before the others.
void fellHero(Call& call) {
    for (const int status : {CardStatus::IN_LINEUP, 0}) {
        for (Card& card : call.state<Cards>().owned) {
            const Row& model = modelOf(call, card);
            // The status must match exactly, so the second pass takes only cards with no status
            // bits at all. Heroes already down are passed over, which makes a repeated command
            // fell the next one; when none is left, nothing happens.
            if (card.status == status && kindOf(call, card) == 0 && isPlayable(model) && !isFallen(call, card)) {
                card.fallenUntil = call.world.now() + restMs;
                return call.tip(model.text("name") + "已阵亡");
            }
        }
    }
}

} // namespace

void Cards::start(Call& call) {
    for (const Gift& gift : firstCards) {
        // Only the first copy is trained; the others are there to be fed to it.
        for (int copy = 0; copy < gift.copies; ++copy) {
            Card& card = grantCard(call, gift.modelId, copy == 0 ? gift.level : 1);
            // Training follows from the level: 1004 at level 12 starts with 1200 * 2 / 5 = 480
            // experience and 12 / 4 = 3 evolutions. Untrained copies get 0 of both.
            card.exp = card.level > 1 ? levelExp(card.level) * 2 / 5 : 0;
            card.growth = card.level / 4;
        }
    }
}

// Searches the owned cards one by one and returns a pointer into the vector itself, so changes
// made through it are kept.
Card* findCard(Call& call, Long id) {
    std::vector<Card>& owned = call.state<Cards>().owned;
    const auto found = std::ranges::find(owned, id, &Card::id);
    return found == owned.end() ? nullptr : &*found;
}

Card& ownedCard(Call& call, Long id) {
    if (Card* card = findCard(call, id))
        return *card;
    // Ends the request instead of returning, so callers such as revive need no check of their own.
    throw BadRequest("the player has no such card");
}

bool hasHad(Call& call, int modelId) {
    return call.state<Cards>().hadModels.contains(modelId);
}

// Adds the card at the end of the collection and notes its model as had. Cards::capacity is for
// the caller to check, as the bulk command in serveCards does.
Card& grantCard(Call& call, int modelId, int level) {
    Cards& cards = call.state<Cards>();
    cards.hadModels.insert(call.table("cards").row(modelId).number("id"));
    // The serial is raised before use and is not lowered when a card is removed, so a removed
    // card's id does not pass to a later one.
    const Long id(static_cast<std::uint32_t>(call.playerId()), ++cards.lastSerial);
    return cards.owned.emplace_back(Card{.id = id, .modelId = modelId, .level = level});
}

void removeCard(Call& call, Long id) {
    // An id that the player does not own removes nothing.
    std::erase_if(call.state<Cards>().owned, [id](const Card& card) { return card.id == id; });
}

// Collects the ids of all playable models within the range, both ends included, and draws one of
// them. The range must contain at least one such model.
int rollModel(Call& call, int lowestQuality, int highestQuality) {
    std::vector<int> models;
    for (const Row& model : call.table("cards")) {
        const int quality = model.number("quality");
        if (isPlayable(model) && quality >= lowestQuality && quality <= highestQuality)
            models.push_back(model.number("id"));
    }
    return models.at(call.world.roll(0, static_cast<int>(models.size()) - 1));
}

const Row& modelOf(Call& call, const Card& card) {
    return call.table("cards").row(card.modelId);
}

int kindOf(Call& call, const Card& card) {
    // The column is read as it stands, for materials and bosses too. Where only real heroes will
    // do, isPlayable must be asked as well, as in fellHero.
    return modelOf(call, card).number("equipType");
}

bool isPlayable(const Row& model) {
    const QString role = model.text("role");
    return role == "hero" || role == "starter" || role == "equipment";
}

bool isFallen(Call& call, const Card& card) {
    return restLeft(call, card) > 0;
}

Figures figuresOf(Call& call, const Card& card) {
    const Row& model = modelOf(call, card);
    const auto figure = [&](const QString& name) {
        // The level's share is added first and evolution then scales the whole: base 100 with
        // growth 12 at level 6 is 160, and three evolutions make it 208. At level 1 only the base
        // counts.
        return evolved(model.number(name) + model.number(name + "Growth") * (card.level - 1), card);
    };
    return {figure("attack"), figure("armor"), figure("health")};
}

Figures growthValuesOf(Call& call, const Card& card) {
    const Row& model = modelOf(call, card);
    // These are the rounded-up values for display. figuresOf does not use them, but evolves the
    // sum of base and levels.
    return {evolvedGrowth(model.number("attackGrowth"), card), evolvedGrowth(model.number("armorGrowth"), card),
            evolvedGrowth(model.number("healthGrowth"), card)};
}

int levelExp(int level) {
    return 100 * level;
}

int maxLevel(Call& call, const Card& card) {
    // Quality 3 allows level 40, and two limit breaks raise that to 50.
    return 10 * (modelOf(call, card).number("quality") + 1) + 5 * card.breakLevel;
}

int maxBreakLevel(Call& call, const Card& card) {
    const Row& model = modelOf(call, card);
    // Quality 5 can be broken four times, quality 1 not at all.
    return isPlayable(model) ? model.number("quality") - 1 : 0;
}

Shared<CardEntityClientInfo> cardInfo(Call& call, const Card& card) {
    return describe<CardEntityClientInfo>(call, card);
}

Shared<GrowthInfoData> cardGrowth(Call& call, const Card& card) {
    const Row& model = modelOf(call, card);
    // A hero can evolve twice per quality step and equipment once, so at quality 4 the limits are
    // 8 and 4. Other cards have a limit of 0.
    const int starsPerQuality = model.number("kind") == CardKind::HERO ? 2 : 1;
    return share(GrowthInfoData{card.growth, isPlayable(model) ? starsPerQuality * model.number("quality") : 0});
}

Shared<CardEntitySimpleClientInfo> cardRow(Call& call, const Card& card) {
    const Row& model = modelOf(call, card);
    // The fallen bit is added to the row from the clock and not written back to the card, so it
    // vanishes by itself when the rest is over.
    return share(CardEntitySimpleClientInfo{
        .id = card.id,
        .smallIconId = model.text("id"),
        .quality = model.number("quality"),
        .level = card.level,
        .status = card.status | (isFallen(call, card) ? CardStatus::FALLEN : 0),
        .name = model.text("name"),
        .cardType = model.number("kind"),
        .cardModelId = card.modelId,
        .resurrectNeedTime = restLeft(call, card),
    });
}

Shared<CardDetail> cardDetail(Call& call, const Card& card) {
    const auto detail = describe<CardDetail>(call, card);
    const Figures growthValues = growthValuesOf(call, card);
    detail->smallIconId = detail->largeIcon;
    detail->evolutionTimes = card.growth;
    // Taken from cardGrowth so that the sheet and the growth record share one rule for the limit.
    detail->maxEvolutionTimes = cardGrowth(call, card)->maxGrowth;
    detail->maxLevel = maxLevel(call, card);
    detail->breakLevel = card.breakLevel;
    detail->maxBreakLevel = maxBreakLevel(call, card);
    detail->skillName = skillOf(call, card).text("skillName");
    detail->attackGrowth = growthValues.attack;
    detail->armorGrowth = growthValues.armor;
    detail->healthGrowth = growthValues.health;
    return detail;
}

Shared<CardRewardInfoData> cardReward(Call& call, const Card& card) {
    return describe<CardRewardInfoData>(call, card);
}

CardPage cardPage(Call& call, int start, const List<int>& kinds, const CardFilter& filter) {
    // Works on a copy, so that naming kinds for one list leaves the saved policy untouched.
    SelectPolicy policy = call.state<Cards>().policy;
    if (kinds.empty())
        return cardPage(call, start, policy, filter);
    policy.kinds.clear();
    // Builds one tick per kind from 0 up: the kinds 0 and 2 tick those two entries and leave the
    // others off. The quality ticks and the order stay as saved.
    for (int kind = 0; kind <= EquipType::HORSE; ++kind)
        policy.kinds.push_back(std::find(kinds.begin(), kinds.end(), kind) != kinds.end());
    return cardPage(call, start, policy,
                    [&](const Card& card) { return isPlayable(modelOf(call, card)) && (!filter || filter(card)); });
}

CardPage cardPage(Call& call, int start, const SelectPolicy& policy, const CardFilter& filter) {
    // The map sorts while it is filled. Its pointers lead into the owned cards, so nothing may be
    // granted or removed before the rows are built.
    std::map<decltype(rankOf(call, {}, 0)), const Card*> ranked;
    for (const Card& card : call.state<Cards>().owned) {
        if (isTicked(policy.kinds, kindOf(call, card)) &&
            isTicked(policy.qualities, modelOf(call, card).number("quality") - 1) && (!filter || filter(card)))
            ranked.emplace(rankOf(call, card, policy.order), &card);
    }
    CardPage page;
    for (const auto& [rank, card] : ranked) {
        // The count must be raised first in this condition, so that total covers all matching
        // cards even when the page is full. A start of 0 or 1 gives cards 1 to 10, a start of 11
        // gives 11 to 20.
        if (++page.total >= start && std::ssize(page.rows) < pageSize)
            page.rows.push_back(cardRow(call, *card));
    }
    return page;
}

void serveCards(Routes& routes) {
    routes.on(CG_QUERY_CARD_ENTITY_LIST, listCards);
    routes.on(CG_QUERY_CARD_ENTITY, sendCards);
    routes.on(CG_CARD_DETAIL, sendDetail);
    routes.on(CG_QUERY_SELECT_POLICY, sendPolicy);
    routes.on(CG_SET_SELECT_POLICY, savePolicy);
    // Quotes the same constant that revive charges, without looking at the card.
    routes.on(CG_QUERY_RESURRECT_COST,
              [](Call& call, Long id) { call.send(GC_QUERY_RESURRECT_COST_RESPONSE, reviveCost, id); });
    routes.on(CG_RESURRECT_HERO, revive);

    routes.command("卡牌", "获得卡牌", "卡牌编号，留空则随机", presentCard);
    routes.command("卡牌", "获得100张卡牌", [](Call& call) {
        // Stops early at the capacity: a player with 950 cards gets 49 more.
        for (int granted = 0; granted < 100 && std::ssize(call.state<Cards>().owned) < Cards::capacity; ++granted)
            grantCard(call, rollModel(call));
    });
    routes.command("卡牌", "武将阵亡", fellHero);
}

} // namespace brisko::sandbox
