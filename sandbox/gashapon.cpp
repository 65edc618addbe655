// The gacha. A draw is free, or takes a ticket, or costs the machine's price; bonuses come as soon as they are earned.

#include "model/ids/MonthConfig.h"
#include "net/GashaponMessages.h"
#include "sandbox/bag.h"
#include "sandbox/cards.h"
#include "sandbox/player.h"

namespace brisko::sandbox {

namespace {

// Runs the draws of each machine and remembers per machine how often it was used. A draw is paid
// for first, then the cards are rolled, granted and sent, and only then does the machine's count
// of draws go up and release any bonus due at that count. The machine's updated description goes
// out last, so that it shows the new count. All access to the counts goes through useOf, which
// also starts the free draws anew each day.
struct MachineUse {
    int draws = 0;
    /// The day of the last free draw, and how many there were on it.
    qint64 freeDay = 0;
    int freeDraws = 0;
};

struct Draws {
    static constexpr auto section = "gashapon";
    std::map<int, MachineUse> byMachine;
};

// The entry for a machine is created with zeros on first use. The result refers to the saved
// state, so callers count by changing it directly.
MachineUse& useOf(Call& call, const Row& machine) {
    MachineUse& use = call.state<Draws>().byMachine[machine.number("id")];
    // The exchange stores today and hands back the day stored before. If they differ, yesterday's
    // free draws no longer count; the total number of draws carries on across days.
    if (const qint64 today = call.world.today().toJulianDay(); std::exchange(use.freeDay, today) != today)
        use.freeDraws = 0;
    return use;
}

// Lists the machine's bonuses together with whether each has been earned: one due at 10 draws is
// unearned at 9 and stays earned from 10 on.
List<GashaponAddupAwardData> bonusesOf(Call& call, const Row& machine) {
    List<GashaponAddupAwardData> bonuses;
    for (const Row& bonus : call.table("drawBonuses")) {
        if (bonus.number("machine") != machine.number("id"))
            continue;
        const int times = bonus.number("times");
        bonuses.push_back(
            share(GashaponAddupAwardData{times, bonus.number("kind"), bonus.number("reward"), bonus.number("count"),
                                         bonus.text("reward"), useOf(call, machine).draws >= times}));
    }
    return bonuses;
}

Shared<GashaponInfo> machineInfo(Call& call, const Row& machine) {
    const MachineUse& use = useOf(call, machine);
    // Null for a machine without a ticket in the item table, which then shows an empty ticket name
    // and a count of 0.
    const Row* ticket = call.table("items").find(machine.number("ticket"));
    const auto bonuses = bonusesOf(call, machine);
    return share(GashaponInfo{
        .gashaponID = machine.number("id"),
        .gashaponName = machine.text("name"),
        .gashaponDesc = machine.text("description"),
        .sellPushTag = machine.number("tag"),
        .freeTimes = machine.number("free") - use.freeDraws,
        .gashaponIcon = machine.text("id"),
        .gashaponBigIcon = machine.text("id"),
        .sellCurrencyId = machine.number("currency"),
        .sellPrice = machine.number("price"),
        .cardTicketName = ticket ? ticket->text("name") : QString(),
        .cardTicketCount = ticket ? itemCount(call, ticket->number("id")) : 0,
        .fetchTimes = use.draws,
        .presentTimes = int(std::ranges::count(bonuses, 1, &GashaponAddupAwardData::addupRewardState)),
        .addupAwardPack = bonuses,
    });
}

void listMachines(Call& call) {
    List<GashaponInfo> machines;
    for (const Row& machine : call.table("machines"))
        machines.push_back(machineInfo(call, machine));
    call.send(GC_OPEN_GASHAPON, machines);
}

bool payForDraw(Call& call, const Row& machine) {
    // Free draws go first, then a ticket, then currency. Each step is tried only if the one before
    // did not pay, so a draw never costs both a ticket and money.
    if (int& used = useOf(call, machine).freeDraws; used < machine.number("free")) {
        ++used;
        return true;
    }
    const int ticket = machine.number("ticket");
    return (ticket != 0 && takeItem(call, ticket)) || pay(call, machine.number("currency"), machine.number("price"));
}

Shared<GashaponResultInfo> resultInfo(Call& call, const Card& card, bool isNew) {
    const auto info = cardInfo(call, card);
    const Figures figures = figuresOf(call, card);
    return share(GashaponResultInfo{card.modelId, info->type, info->heroAttribute, info->equipmentType, info->name,
                                    info->description, info->largeIcon, info->largeIcon, info->quality,
                                    info->heroCountry, figures.health, figures.attack, figures.armor, info->skillInfo,
                                    isNew});
}

// The kind decides which table the reward id refers to, both for the giving and for the name in
// the tip.
void grantBonus(Call& call, const GashaponAddupAwardData& bonus) {
    const bool isItem = bonus.addupRewardKind == MonthConfig::ATTACHMENT_TYPE_ITEM;
    if (isItem)
        giveItem(call, bonus.addupRewardId, bonus.addupRewardCount);
    else
        grantCard(call, bonus.addupRewardId);
    call.tip("累计招募奖励：" + call.table(isItem ? "items" : "cards").row(bonus.addupRewardId).text("name"));
}

void draw(Call& call, int machineId) {
    const Row& machine = call.table("machines").row(machineId);
    if (!payForDraw(call, machine))
        return;

    List<GashaponResultInfo> results;
    List<GrowthInfoData> growths;
    for (int i = 0; i < machine.number("cards"); ++i) {
        const int model = rollModel(call, machine.number("lowest"), machine.number("highest"));
        // Asked before the grant, so that the card about to be given cannot count as one the
        // player has already had.
        const bool isNew = !hasHad(call, model);
        const Card& card = grantCard(call, model);
        // The card is described within the same pass, so the reference is no longer needed when
        // the next grant changes the collection.
        results.push_back(resultInfo(call, card, isNew));
        growths.push_back(cardGrowth(call, card));
    }
    call.send(GC_BUY_GASHAPON, results, growths);

    // Counts purchases, not cards: a machine that gives ten cards at once still adds 1.
    const int draws = ++useOf(call, machine).draws;
    for (const auto& bonus : bonusesOf(call, machine)) {
        // Equality makes each bonus come once. One due at 10 draws is given at the tenth and not
        // at the eleventh, although its state stays earned.
        if (bonus->addupTimes == draws)
            grantBonus(call, *bonus);
    }
    call.send(GC_UPDATE_GASHAPON, machineInfo(call, machine));
}

void describeBonus(Call& call, int kind, int id) {
    if (kind == MonthConfig::ATTACHMENT_TYPE_ITEM) {
        const Row& item = call.table("items").row(id);
        return call.tip(item.text("name") + "：" + item.text("description"));
    }
    // A temporary card that has only its model set, so a reward can be described without being
    // granted.
    const Card card{.modelId = id};
    const auto info = resultInfo(call, card, false);
    call.send(GC_CARD_INFO, info->cardKind, info->heroAttribute, info->equipmentType, info->cardName, info->cardDesc,
              info->bigItemIcon, info->quality, info->country, info->hp, info->attack, info->defence,
              cardGrowth(call, card));
}

} // namespace

void serveGashapon(Routes& routes) {
    routes.on(CG_OPEN_GASHAPON, listMachines);
    routes.on(CG_BUY_GASHAPON, draw);
    routes.on(CG_CARD_INFO, describeBonus);
    routes.command("商城", "重置招募次数和免费招募", [](Call& call) {
        // Clears the totals of every machine along with the free draws, so bonuses already
        // received can be earned again.
        call.state<Draws>() = {};
        call.tip("招募记录已清空");
    });
}

} // namespace brisko::sandbox
