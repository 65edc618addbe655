// The player's lineup, and a look at the other players'.

#include "sandbox/lineup.h"

#include "model/ids/CardTypes.h"
#include "model/ids/GameFuncType.h"
#include "model/records/LineupRecords.h"
#include "net/LineupMessages.h"
#include "net/PlayerMessages.h"
#include "sandbox/friends.h"
#include "sandbox/npcs.h"

#include <algorithm>

namespace brisko::sandbox {

namespace {

// Holds the player's slots as card ids and turns them, or an invented player's lineup, into the
// same list of copied cards, from which all figures, icons and slot details are made. The slots
// are the source of truth: each card's status is derived from them by markPlacedCards, which has
// to run after every change to the slots. Other features read that status to tell idle cards from
// placed ones. Messages are built from the copies, so own and foreign lineups share one path to
// the client.
constexpr int firstSlots = 6;
constexpr int slotLimit = 9;
constexpr int levelsPerSlot = 2;
constexpr int friendsPerSlot = 7;
constexpr int heroKind = 0;
// Any other operation takes the card out.
constexpr int putIn = 0;

/// A slot's cards by kind: the hero, then the equipment.
using SlotCards = std::array<std::optional<Card>, 1 + EquipType::HORSE>;

// Equipment kinds start at 1 and their places at 0, so kind 2 is found at equipment[1]. A kind
// outside the range throws instead of touching other memory.
Long& placeOf(LineupSlot& slot, int kind) {
    return kind == heroKind ? slot.hero : slot.equipment.at(kind - 1);
}

// Sets the status of all owned cards anew, so a card pushed out of its place becomes idle without
// the caller having to know which one it was.
void markPlacedCards(Call& call) {
    for (Card& card : call.state<Cards>().owned) {
        const int kind = kindOf(call, card);
        const bool placed = std::ranges::any_of(call.state<Lineup>().places,
                                                [&](LineupSlot& slot) { return placeOf(slot, kind) == card.id; });
        card.status = !placed ? 0 : kind == heroKind ? CardStatus::IN_LINEUP : CardStatus::EQUIPPED;
    }
}

// Copies the cards, so the result is a snapshot that later changes do not affect. A place whose id
// leads to no card stays empty.
std::vector<SlotCards> ownSlots(Call& call) {
    std::vector<SlotCards> all;
    for (LineupSlot& slot : call.state<Lineup>().places) {
        SlotCards& cards = all.emplace_back();
        for (int kind = heroKind; kind <= EquipType::HORSE; ++kind) {
            if (const Card* card = findCard(call, placeOf(slot, kind)))
                cards[kind] = *card;
        }
    }
    return all;
}

/// An invented player wears better equipment the higher their level.
std::vector<SlotCards> slotsOf(const Npc& player) {
    // Indexed by equipment kind; the entry for heroes is a filler, because their models come from
    // the player's lineup.
    constexpr int firstModelOfKind[] = {0, 2001, 2101, 2201};
    std::vector<SlotCards> all;
    // Numbers the made-up cards from 1 in each call, so the same player's cards get the same ids
    // every time.
    std::uint32_t serial = 0;
    const auto card = [&](int modelId) {
        return Card{.id = Long(0, ++serial), .modelId = modelId, .level = player.level, .growth = player.level / 10};
    };
    for (const int hero : player.lineup) {
        SlotCards& cards = all.emplace_back(SlotCards{card(hero)});
        for (int kind = EquipType::WEAPON; kind <= EquipType::HORSE; ++kind) {
            // Later kinds and later slots get weaker pieces. At level 10 the fourth slot has grade
            // 2 + 2 - 1 - 2 = 1 for kind 1, which is model 2002, while kind 3 comes to -1 and
            // stays empty. Grades above 4 are cut to 4.
            if (const int grade = player.level / 5 + 2 - kind - int(all.size()) / 2; grade >= 0)
                cards[kind] = card(firstModelOfKind[kind] + std::min(grade, 4));
        }
    }
    return all;
}

void addTo(Figures& sum, const Figures& more) {
    sum = {sum.attack + more.attack, sum.armor + more.armor, sum.health + more.health};
}

/// Equipment without a hero adds nothing.
Figures figuresOf(Call& call, const SlotCards& cards) {
    Figures sum;
    for (const auto& card : cards) {
        if (card && cards[heroKind])
            addTo(sum, figuresOf(call, *card));
    }
    return sum;
}

Figures totalsOf(Call& call, const std::vector<SlotCards>& lineup) {
    Figures sum;
    for (const SlotCards& cards : lineup)
        addTo(sum, figuresOf(call, cards));
    return sum;
}

Shared<HeroSlotClientInfo> slotInfo(Call& call, const SlotCards& cards, int index) {
    const auto slot = share(HeroSlotClientInfo{.index = index});
    for (int kind = EquipType::WEAPON; kind <= EquipType::HORSE; ++kind) {
        // An empty place still sends a blank row, so the client hears about each equipment kind
        // and can clear what it showed before.
        const auto row = cards[kind] ? cardRow(call, *cards[kind]) : share(CardEntitySimpleClientInfo{});
        slot->equipments.push_back(share(EquipmentSlotClientInfoData{kind, row->name, row->id, row->smallIconId}));
    }
    // Without a hero the remaining fields keep their defaults, and equipment left in the slot is
    // still listed.
    if (!cards[heroKind])
        return slot;
    const auto hero = cardInfo(call, *cards[heroKind]);
    // The figures of the whole slot, so the hero is shown with its equipment counted in.
    const Figures figures = figuresOf(call, cards);
    slot->heroId = hero->id;
    slot->heroLargeIconId = hero->largeIcon;
    slot->heroName = hero->name;
    slot->heroDescription = hero->description;
    slot->heroQuality = hero->quality;
    slot->heroAttribute = hero->heroAttribute;
    slot->heroCountry = hero->heroCountry;
    slot->heroCurrentExp = hero->currentExp;
    slot->heroLevelExp = hero->levelExp;
    slot->heroLevel = hero->level;
    slot->skillInfo = hero->skillInfo;
    slot->heroStatus = cardRow(call, *cards[heroKind])->status;
    slot->attack = figures.attack;
    slot->armor = figures.armor;
    slot->health = figures.health;
    slot->resurrectNeedTime = hero->resurrectNeedTime;
    return slot;
}

void sendIcons(Call& call, const std::vector<SlotCards>& lineup) {
    List<QString> icons;
    List<int> statuses;
    for (const SlotCards& cards : lineup) {
        // A slot without a hero adds a blank icon and status, which keeps both lists in step with
        // the slot numbers.
        const auto hero = cards[heroKind] ? cardRow(call, *cards[heroKind]) : share(CardEntitySimpleClientInfo{});
        icons.push_back(hero->smallIconId);
        statuses.push_back(hero->status);
    }
    call.send(GC_LINEUP_SMALL_ICONS, icons, slotLimit, statuses);
}

/// The client may still remember a slot of a longer lineup, so one that is not there stands for the first.
void sendSlot(Call& call, int index, Long userId) {
    // An id that belongs to no invented player, such as the player's own, shows the player's own
    // lineup.
    const std::optional<Npc> other = findNpc(call, userId);
    const std::vector<SlotCards> lineup = other ? slotsOf(*other) : ownSlots(call);
    if (index < 0 || index >= std::ssize(lineup))
        index = 0;
    const std::optional<Card>& hero = lineup[index][heroKind];
    const Figures totals = totalsOf(call, lineup);
    call.send(GC_LINEUP_CLIENT_INFO, slotInfo(call, lineup[index], index), totals.attack, totals.armor, totals.health,
              hero ? cardGrowth(call, *hero) : share(GrowthInfoData{}));
    sendIcons(call, lineup);
}

/// Gives the refusal, or an empty text.
QString changeSlot(Call& call, int index, int operation, Long cardId, int cardType) {
    std::vector<LineupSlot>& places = call.state<Lineup>().places;
    const Card* card = findCard(call, cardId);
    if (index < 0 || index >= std::ssize(places))
        return "这个阵位还没有开启";
    if (!card || !isPlayable(modelOf(call, *card)) || modelOf(call, *card).number("kind") != cardType)
        return "这张卡牌不能放在这里";
    // Refers to the stored place itself, so the assignment below changes the lineup. The index has
    // been checked by now.
    Long& place = placeOf(places[index], kindOf(call, *card));
    // Only an idle card can be put in, which keeps one card out of two places. To be taken out, a
    // card has to be in this very place, and a hero cannot be taken out at all, only replaced.
    if (operation == putIn ? card->status != 0 : place != cardId || cardType == CardKind::HERO)
        return "这张卡牌现在不能调动";
    // Putting a card into an occupied place replaces the old one, which markPlacedCards then turns
    // idle.
    place = operation == putIn ? cardId : Long();
    markPlacedCards(call);
    return {};
}

template <class Response>
auto slotOperation(const Response& response, int cardType) {
    // Hero and equipment requests differ only in their answer and card type. The slot is sent
    // after a refusal as well, so the client goes back to what is really there.
    return [response, cardType](Call& call, int index, int operation, Long cardId) {
        call.send(response, changeSlot(call, index, operation, cardId, cardType));
        sendSlot(call, index, call.userId());
    };
}

void openSlot(Call& call) {
    std::vector<LineupSlot>& places = call.state<Lineup>().places;
    // At the limit nothing is added, but the icons are still sent.
    if (std::ssize(places) < slotLimit) {
        places.emplace_back();
        call.tip("开启了新的阵位");
    }
    sendLineupIcons(call);
}

void askForSlot(Call& call) {
    // The first extra slot needs level 2 and no friends; with two already opened, the next needs
    // level 2 * 3 = 6 and 7 * 2 = 14 friends.
    const int opened = int(call.state<Lineup>().places.size()) - firstSlots;
    const int levelNeeded = levelsPerSlot * (opened + 1);
    const int friendsNeeded = friendsPerSlot * opened;
    const int friends = int(friendsOf(call).size());
    call.send(GC_QUERY_HERO_SLOT_EXPAND_INFO_RESPONSE, levelNeeded, friendsNeeded, friends);
    // The question itself opens the slot once both conditions are met, after the answer with the
    // requirements has gone out.
    if (call.role().level >= levelNeeded && friends >= friendsNeeded)
        openSlot(call);
}

} // namespace

// Fills a new lineup from the owned cards in their order, using each model once. Equipment goes to
// the first slot, one piece of each kind.
void Lineup::start(Call& call) {
    places.resize(firstSlots);
    std::set<int> models;
    std::size_t heroes = 0;
    for (const Card& card : call.state<Cards>().owned) {
        if (!isPlayable(modelOf(call, card)) || !models.insert(card.modelId).second)
            continue;
        const int kind = kindOf(call, card);
        // Leaves at least the last place without a hero: with six slots at most five heroes are
        // set, so leadLineup can add one without pushing another out.
        if (kind == heroKind && heroes + 1 < places.size())
            places[heroes++].hero = card.id;
        else if (kind != heroKind && placeOf(places.front(), kind).isNone())
            placeOf(places.front(), kind) = card.id;
    }
    markPlacedCards(call);
}

// Gives the slots that have a hero, in slot order, each with the figures that include its
// equipment.
std::vector<Member> lineupMembers(Call& call) {
    std::vector<Member> members;
    for (const SlotCards& cards : ownSlots(call)) {
        if (cards[heroKind])
            members.push_back({*cards[heroKind], figuresOf(call, cards)});
    }
    return members;
}

Figures lineupTotals(Call& call) {
    return totalsOf(call, ownSlots(call));
}

void leadLineup(Call& call, Long heroId) {
    std::vector<LineupSlot>& places = call.state<Lineup>().places;
    // Removes the first slot without a hero. The search stops before the last slot and returns it
    // if no earlier one is free, so a full lineup loses its last slot's cards. One slot goes and
    // one comes, which keeps the number of slots the same.
    places.erase(std::ranges::find(places.begin(), places.end() - 1, Long(), &LineupSlot::hero));
    places.insert(places.begin(), {heroId});
    markPlacedCards(call);
}

void sendLineupIcons(Call& call) {
    sendIcons(call, ownSlots(call));
}

void serveLineup(Routes& routes) {
    routes.onEnterWorld(sendLineupIcons);
    // At the first sign-in, this request is the first sign that the home screen exists.
    routes.on(CG_APPCHARGE_KINDS, sendLineupIcons);
    // The home screen shows whichever icons came last, and those may have been another player's.
    routes.onClick(GameFuncType::MAIN, sendLineupIcons);

    routes.on(CG_QUERY_LINEUP_CLIENT_INFO, sendSlot);
    routes.on(CG_LINEUP_HERO_OPERATION, slotOperation(GC_LINEUP_HERO_OPERATION_RESPONSE, CardKind::HERO));
    routes.on(CG_LINEUP_EQUIPMENT_OPERATION,
              slotOperation(GC_LINEUP_EQUIPMENT_OPERATION_RESPONSE, CardKind::EQUIPMENT));
    routes.on(CG_QUERY_HERO_SLOT_EXPAND_INFO, askForSlot);

    // Skips the level and friend requirements, but openSlot still keeps to the limit.
    routes.command("卡牌", "开启一个阵位", openSlot);
}

} // namespace brisko::sandbox
