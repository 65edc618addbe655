// The card catalogue.

#include "model/ids/CardTypes.h"
#include "net/CardidentifyMessages.h"
#include "sandbox/cards.h"

namespace brisko::sandbox {

namespace {

// Shows the models of the card table in two tabs, marking those that the player has had, and
// describes a single model on request. Nothing here changes the player's state.
constexpr int pageSize = 12;

int tabOf(const Row& model) {
    // Heroes that are not playable go to the other tab.
    const bool isHero = isPlayable(model) && model.number("kind") == CardKind::HERO;
    return isHero ? CardIdentifyType::CARD_HERO : CardIdentifyType::CARD_OTHERS;
}

/// Unlike the card lists, every page counts from 0.
void listEntries(Call& call, int tab, int start) {
    List<CardIdentifyClientInfo> page;
    int total = 0;
    for (const Row& model : call.table("cards")) {
        if (model.text("role") == "boss" || tabOf(model) != tab)
            continue;
        const int id = model.number("id");
        // Counting comes first, so that total covers the whole tab: start 12 shows entries 13 to
        // 24.
        if (++total > start && std::ssize(page) < pageSize)
            page.push_back(
                share(CardIdentifyClientInfo{total, model.number("kind"), id, model.text("id"), model.number("quality"),
                                             model.text("name"), hasHad(call, id)}));
    }
    call.send(GC_CARD_IDENTIFY_LIST, tab, page, total);
}

void sendEntry(Call& call, int, int modelId) {
    // A temporary card at level 1 supplies the figures, so the player need not own the model.
    const Card card{.modelId = modelId};
    call.send(GC_CARD_IDENTIFY_INFO, cardInfo(call, card), cardGrowth(call, card));
}

} // namespace

void serveCatalogue(Routes& routes) {
    routes.on(CG_QUERY_CARD_IDENTIFY_LIST, listEntries);
    routes.on(CG_QUERY_CARD_IDENTIFY_INFO, sendEntry);
}

} // namespace brisko::sandbox
