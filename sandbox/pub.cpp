// The pub: a few cards for each player, renewed every two hours or, a few times in between, for diamonds.

#include "model/ids/CardTypes.h"
#include "model/ids/CurrencyType.h"
#include "net/PubMessages.h"
#include "sandbox/cards.h"
#include "sandbox/player.h"

namespace brisko::sandbox {

namespace {

// Sells cards from a small set of offers that is kept for each player. `seats` fixes the quality,
// price and number of copies, and `Pub` holds the card now in each seat, in the same order.
// Nothing is renewed until the client asks for the list: `listOffers` fills the seats when the
// time has come, and buying and resetting both end by sending that list again. An offer can be
// described or bought only after a list has filled the seats.
constexpr qint64 renewalMs = 2 * 3'600'000;
constexpr int resetsPerRenewal = 3;
constexpr int resetPrice = 20;

/// A place in the pub, for a card of that quality.
struct Seat {
    int quality;
    int currency;
    int price;
    int copies;
};

// The order matters: it gives the offers their ids, and `guests` is filled in the same order.
constexpr Seat seats[] = {
    {QualityType::QUALITY_LEGENDARY, CurrencyType::DIAMOND, 1200, 1},
    {QualityType::QUALITY_EPIC, CurrencyType::DIAMOND, 480, 1},
    {QualityType::QUALITY_RARE, CurrencyType::GOLD, 40'000, 2},
    {QualityType::QUALITY_UNCOMMON, CurrencyType::GOLD, 12'000, 3},
    {QualityType::QUALITY_COMMON, CurrencyType::GOLD, 3000, 5},
};

struct Guest {
    int modelId = 0;
    int left = 0;
};

/// An offer's id is the number of its seat, from 1.
struct Pub {
    static constexpr auto section = "pub";
    std::vector<Guest> guests;
    qint64 renewsAt = 0;
    int resetsLeft = 0;
};

void seatGuests(Call& call, Pub& pub) {
    pub.guests.clear();
    for (const Seat& seat : seats)
        pub.guests.push_back({rollModel(call, seat.quality, seat.quality), seat.copies});
}

void listOffers(Call& call) {
    Pub& pub = call.state<Pub>();
    // A new or cleared `Pub` has `renewsAt` at 0, so its first listing fills the seats.
    if (call.world.now() >= pub.renewsAt) {
        seatGuests(call, pub);
        pub.renewsAt = call.world.now() + renewalMs;
        pub.resetsLeft = resetsPerRenewal;
    }
    List<PubItemInfo> offers;
    for (int i = 0; const Guest& guest : pub.guests) {
        // The increment here makes `i` the offer's id below: the first guest takes `seats[0]` and
        // is sent as offer 1.
        const Seat& seat = seats[i++];
        const auto card = cardInfo(call, {.modelId = guest.modelId});
        offers.push_back(share(PubItemInfo{i, card->name, card->description, card->type, guest.modelId, card->largeIcon,
                                           seat.currency, seat.price, guest.left}));
    }
    call.send(GC_PUB_ITEM_LIST, int(pub.renewsAt - call.world.now()), pub.resetsLeft, CurrencyType::DIAMOND, resetPrice,
              offers);
}

Guest& guestOf(Call& call, int offerId) {
    std::vector<Guest>& guests = call.state<Pub>().guests;
    // Also refuses every id while the pub is still empty. `buy` relies on this check when it
    // indexes `seats`.
    if (offerId < 1 || offerId > std::ssize(guests))
        throw BadRequest("no such offer: " + std::to_string(offerId));
    return guests[offerId - 1];
}

void describeOffer(Call& call, int offerId) {
    const Card card{.modelId = guestOf(call, offerId).modelId};
    const auto info = cardInfo(call, card);
    const Figures figures = figuresOf(call, card);
    call.send(GC_PUB_ITEM_DETAIL, offerId, info->type, info->heroAttribute, info->equipmentType, info->name,
              info->description, info->largeIcon, info->quality, info->heroCountry, figures.health, figures.attack,
              figures.armor);
}

void buy(Call& call, int offerId, int priceShown) {
    Guest& guest = guestOf(call, offerId);
    const Seat& seat = seats[offerId - 1];
    // Payment comes last, since `pay` takes the money at once and itself tells the client of a
    // shortage.
    if (guest.left == 0) {
        call.tip("这位客人已经离开了酒馆");
    } else if (priceShown != seat.price) {
        call.tip("价格已经变动，请重新确认");
    } else if (pay(call, seat.currency, seat.price)) {
        --guest.left;
        call.tip("购买成功，获得" + modelOf(call, grantCard(call, guest.modelId)).text("name"));
    }
    // May seat new guests when the time is up, so `guest` must not be used after this.
    listOffers(call);
}

void reset(Call& call) {
    Pub& pub = call.state<Pub>();
    // The count is tested first, so that no diamonds are taken when no reset is left.
    if (pub.resetsLeft > 0 && pay(call, CurrencyType::DIAMOND, resetPrice)) {
        --pub.resetsLeft;
        seatGuests(call, pub);
    }
    listOffers(call);
}

} // namespace

void servePub(Routes& routes) {
    routes.on(CG_PUB_ITEM_LIST, listOffers);
    routes.on(CG_PUB_ITEM_DETAIL, describeOffer);
    routes.on(CG_BUY_PUB_ITEM, buy);
    routes.on(CG_PUB_RESET, reset);
    routes.command("商城", "酒馆立即换客", [](Call& call) {
        call.state<Pub>() = {};
        call.tip("酒馆来了新的客人");
    });
}

} // namespace brisko::sandbox
