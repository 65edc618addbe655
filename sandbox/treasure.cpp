// Treasures: finding, plundering and joining their pieces.

#include "sandbox/treasure.h"

#include "model/ids/GameFuncType.h"
#include "model/records/AdventureRecords.h"
#include "model/records/SocialRecords.h"
#include "net/CardMessages.h"
#include "net/ItemMessages.h"
#include "net/TreasureMessages.h"
#include "sandbox/arena.h"
#include "sandbox/cards.h"
#include "sandbox/player.h"

namespace brisko::sandbox {

namespace {

// A piece's id is its treasure's id times this, plus the piece's number: piece 3 of treasure 12 is
// 123. Dividing by it gives the treasure back and the remainder gives the number, so a tenth piece
// would run into the ids of the next treasure.
constexpr int idsPerTreasure = 10;
/// One won plunder in so many finds nothing.
constexpr int emptyHoldEvery = 3;

// Numbers start at 1, since a remainder of 0 is no piece: treasure 12 with four pieces gives 121
// to 124.
std::vector<int> piecesOf(const Row& treasure) {
    std::vector<int> ids;
    for (int number = 1; number <= treasure.number("pieces"); ++number)
        ids.push_back(treasure.number("id") * idsPerTreasure + number);
    return ids;
}

// The index is a position in the table, not an id. It matches the list that sendNames sends,
// because both follow the order of the table.
const Row& treasureAt(Call& call, int index) {
    const Table& treasures = call.table("treasures");
    if (index < 0 || index >= std::ssize(treasures))
        throw BadRequest("no such treasure");
    return treasures[index];
}

const Row& cardOf(Call& call, const Row& treasure) {
    return call.table("cards").row(treasure.number("id"));
}

ItemRewardInfoData describePiece(Call& call, int pieceId) {
    const Row& treasure = call.table("treasures").row(pieceId / idsPerTreasure);
    const int number = pieceId % idsPerTreasure;
    // The remainder can be anything from 0 to 9, so an id such as 120, or 125 for a treasure of
    // four, is refused here. The numeral below is picked from six characters, which limits a
    // treasure to six pieces.
    if (number < 1 || number > treasure.number("pieces"))
        throw BadRequest("no such piece");
    const Row& card = cardOf(call, treasure);
    const QString name = card.text("name");
    return {name + "碎片·" + QStringView(u"一二三四五六")[number - 1],
            QString("集齐%1块碎片，即可合成%2。").arg(treasure.number("pieces")).arg(name), QString::number(pieceId),
            card.number("quality")};
}

void sendNames(Call& call) {
    List<QString> names;
    for (const Row& treasure : call.table("treasures"))
        names.push_back(cardOf(call, treasure).text("name"));
    call.send(GC_TREASURE_NAME_LIST, names);
}

// Besides answering, this ends a joining whose time is up, so a mere query can grant the card.
void sendTreasure(Call& call, int index) {
    const Row& treasure = treasureAt(call, index);
    Hoard& hoard = call.state<Hoard>();
    TreasureTemplateClientInfo info{.name = cardOf(call, treasure).text("name"), .treasureId = treasure.number("id")};
    if (const auto joining = hoard.readyAt.find(info.treasureId); joining != hoard.readyAt.end()) {
        // An end that has passed gives 0 instead of a negative time: done at 50000 and asked at
        // 48000 leaves 2000, asked at 53000 leaves 0.
        info.compoundNeedTime = static_cast<int>(std::max<qint64>(joining->second - call.world.now(), 0));
        if (info.compoundNeedTime == 0) {
            // Only a tip: the player may be on another screen by now, which would take a card answer for its own.
            hoard.readyAt.erase(joining);
            grantCard(call, info.treasureId);
            call.tip("合成完成，获得" + info.name);
        }
    }
    for (const int id : piecesOf(treasure))
        info.pieceClientInfo.push_back(share(PieceClientInfoData{id, QString::number(id), hoard.counts[id]}));
    call.send(GC_QUERY_TREASURE_INFO_RESPONSE, index, share(info));
}

// Both refusals come before the first piece is taken, so a refused joining costs nothing. A
// treasure can be joined again once its entry in readyAt is gone.
void compound(Call& call, int index) {
    const Row& treasure = treasureAt(call, index);
    const std::vector<int> pieces = piecesOf(treasure);
    Hoard& hoard = call.state<Hoard>();
    if (hoard.readyAt.contains(treasure.number("id")))
        return call.tip("正在合成中");
    if (std::ranges::any_of(pieces, [&](int id) { return hoard.counts[id] < 1; }))
        return call.tip("碎片还没有集齐");
    for (const int id : pieces)
        --hoard.counts[id];
    // The moment of completion is kept, not the duration: 60 seconds begun at 5000 end at 65000.
    // With 0 seconds, the sendTreasure below already grants the card.
    hoard.readyAt[treasure.number("id")] = call.world.now() + 1000 * treasure.number("seconds");
    sendTreasure(call, index);
}

void completeCompound(Call& call, int index) {
    const int id = treasureAt(call, index).number("id");
    // Erasing both tests for a joining and ends it, so one joining yields one card, whether it
    // ends here or in sendTreasure.
    if (!call.state<Hoard>().readyAt.erase(id))
        return call.tip("没有正在合成的秘宝");
    // Asked before the grant, because afterwards the answer would take the new card into account.
    const bool isNew = !hasHad(call, id);
    const Card& card = grantCard(call, id);
    call.send(GC_CARD_ENTITY_CLIENT_INFO, {cardInfo(call, card)}, {isNew}, {cardGrowth(call, card)});
}

void sendPieceDetail(Call& call, int pieceId) {
    const ItemRewardInfoData piece = describePiece(call, pieceId);
    call.send(GC_ITEM_DETAIL, piece.name, piece.description, piece.largeIcon);
}

void sendHolders(Call& call) {
    List<FriendSimpleInfoEntity> holders;
    // The old count goes into the choice and the count then rises, so successive searches ask with
    // 0, 1, 2 and so on.
    for (const Npc& player : someOpponents(call, call.state<Hoard>().searches++))
        holders.push_back(share(FriendSimpleInfoEntity{player.userId(), player.name, player.level}));
    call.send(GC_QUERY_TREASURE_RAID_LIST_RESPONSE, holders);
}

void plunder(Call& call, Long userId, int pieceId) {
    const Npc holder = opponentOf(call, userId);
    // Looked up before beginDuel, so a bad piece id throws before a duel has begun.
    const ItemRewardInfoData piece = describePiece(call, pieceId);
    if (!beginDuel(call))
        return;
    Hoard& hoard = call.state<Hoard>();
    Battle battle = duelWith(call, holder, BattleSource::PLUNDER);
    battle.pieceId = pieceId;
    // The counter moves only on a win, as the left side is tested first. Wins 1 and 2 bring the
    // piece, win 3 leaves a remainder of 0 and finds nothing, and win 4 brings one again.
    if (battle.won && ++hoard.plundersWon % emptyHoldEvery != 0) {
        ++hoard.counts[pieceId];
        battle.drop = {.itemName = piece.name, .itemPicture = piece.largeIcon, .itemDescription = piece.description};
    } else if (battle.won) {
        battle.description = "搜遍了船舱，也没有找到碎片。";
    }
    // Comes last, because the battle must already carry its drop or its description.
    finishDuel(call, holder, battle);
}

} // namespace

// Enters a count for each piece in the table, zeros included. Plunder, givePiece and the command
// rely on the map being filled.
void Hoard::start(Call& call) {
    for (const Row& treasure : call.table("treasures")) {
        const std::vector<int> held = treasure.numbers("held");
        // The column "held" lists one count per piece in the order of their numbers; at() throws
        // if it has fewer.
        for (std::size_t slot = 0; const int id : piecesOf(treasure))
            counts[id] = held.at(slot++);
    }
}

// The map is sorted by id and min_element returns the first of equals, so counts of 2, 1, 1 raise
// the second piece. The result is dereferenced unchecked, which needs a hoard that start has
// filled.
Shared<ItemRewardInfoData> givePiece(Call& call) {
    auto& [id, count] =
        *std::ranges::min_element(call.state<Hoard>().counts, {}, [](const auto& piece) { return piece.second; });
    ++count;
    return share(describePiece(call, id));
}

void serveTreasure(Routes& routes) {
    routes.onClick(GameFuncType::TREASURE, sendNames);
    routes.on(CG_QUERY_TREASURE_INFO, sendTreasure);
    routes.on(CG_TREASURE_COMPOUND, compound);
    routes.on(CG_TREASURE_COMPLETE_COMPOUND, completeCompound);
    routes.on(CG_ITEM_DETAIL, sendPieceDetail);
    routes.on(CG_QUERY_TREASURE_RAID_LIST, sendHolders);
    routes.on(CG_TREASURE_RAID, plunder);
    routes.on(CG_AVOID_WAR, offerProtection);
    // Reaches the pieces that the player has none of as well, since start gave them an entry.
    routes.command("资源", "每种秘宝碎片 +1", [](Call& call) {
        for (auto& [id, count] : call.state<Hoard>().counts)
            ++count;
    });
}

} // namespace brisko::sandbox
