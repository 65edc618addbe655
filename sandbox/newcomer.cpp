// A new role's first card, and the tutorial that follows it.

#include "model/records/GuideRecords.h"
#include "net/CardMessages.h"
#include "net/GuideMessages.h"
#include "net/PlayerMessages.h"
#include "sandbox/lineup.h"

#include <algorithm>

namespace brisko::sandbox {

namespace {

constexpr int tourGuide = 0;
constexpr int guideType = 1;
constexpr int firstCardLevel = 10;
constexpr int abyss = 0x020A14;
constexpr int brass = 0xFFD873;
constexpr int outlineThickness = 4;

// Both flags are kept because creating the role and picking the card are separate requests,
// possibly in separate sessions.
struct Newcomer {
    static constexpr auto section = "newcomer";
    bool createdRole = false;
    bool picked = false;

    bool mayPick() const { return createdRole && !picked; }
};

bool isStarter(const Row& model) {
    return model.text("role") == "starter";
}

/// Hands a cell's numbers to the fields, unless it is empty.
template <class... Fields>
void spread(const std::vector<int>& numbers, Fields&... fields) {
    // The fold assigns from left to right, so the order of the arguments must match the order of
    // the cell. A cell "10,20,30" fills three fields; with fewer numbers than fields, at() throws,
    // and surplus numbers are ignored.
    std::size_t next = 0;
    if (!numbers.empty())
        ((fields = numbers.at(next++)), ...);
}

/// From outside: a hole's own border reaches into it, and a tap on that would end the step yet miss the control.
void outlineHole(GuideStepInfoData& step) {
    // A hole at x 100, 80 wide, gets an outline at 98, 84 wide: it reaches from 98 to 182, two
    // pixels beyond the hole on either side.
    step.highlite1PosX = step.operationalPosX - outlineThickness / 2;
    step.highlite1PosY = step.operationalPosY - outlineThickness / 2;
    step.highlite1Width = step.operationalWidth + outlineThickness;
    step.highlite1Height = step.operationalHeight + outlineThickness;
}

Shared<GuideStepInfoData> guideStep(Call& call, const Row& row) {
    GuideStepInfoData step{.maskColorInt = abyss,
                           .maskAlpha = row.text("hole").isEmpty() ? 42 : 66,
                           .guideText = row.text("text").replace("{name}", call.role().name),
                           .textPosX = 210,
                           .textPosY = row.number("textY"),
                           .textMode = 1,
                           .event = row.text("event"),
                           .controlName = row.text("control"),
                           .movie = row.text("movie")};
    spread(row.numbers("hole"), step.operationalPosX, step.operationalPosY, step.operationalWidth,
           step.operationalHeight);
    spread(row.numbers("outline"), step.highlite1PosX, step.highlite1PosY, step.highlite1Width, step.highlite1Height);
    spread(row.numbers("arrow"), step.arrow1PosX, step.arrow1PosY, step.arrow1Angle);
    step.highlite1BorderColor = brass;
    step.highlite1BorderThickness = outlineThickness;
    // Must come after the hole's numbers are read. For a step with a hole, this replaces whatever
    // the row's own outline cell said.
    if (step.operationalWidth > 0)
        outlineHole(step);
    return share(step);
}

// Picks the rows marked "always" and those marked with the occasion, "first" or "replay", and
// keeps the table's order as the order of steps.
void sendTutorial(Call& call, const QString& occasion) {
    List<GuideStepInfoData> steps;
    for (const Row& row : call.table("tutorial")) {
        if (row.text("when") == "always" || row.text("when") == occasion)
            steps.push_back(guideStep(call, row));
    }
    call.send(GC_SHOW_GUIDE, tourGuide, guideType, steps);
}

void noteRoleCreation(Call& call) {
    call.state<Newcomer>().createdRole = true;
}

// Runs at each entry into the world, so a player who left before choosing is offered the cards
// again, until a pick is recorded.
void offerFirstCards(Call& call) {
    if (!call.state<Newcomer>().mayPick())
        return;
    List<CardEntitySimpleClientInfo> rows;
    for (const Row& model : call.table("cards")) {
        if (isStarter(model))
            rows.push_back(cardRow(call, {.modelId = model.number("id"), .level = firstCardLevel}));
    }
    call.send(GC_INIT_RECOMMEND_CARD_LIST, rows);
}

void pickFirstCard(Call& call, int modelId) {
    // Checked before the state, so an id that is no starter is an error even after the pick, while
    // a repeated valid pick is quietly ignored.
    if (!isStarter(call.table("cards").row(modelId)))
        throw BadRequest("that card is not offered as a first card");
    if (!call.state<Newcomer>().mayPick())
        return;
    // Recorded before the card is granted, so a second request finds mayPick() false and gets no
    // second card.
    call.state<Newcomer>().picked = true;
    // The lineup takes the id of the card just granted, not the model's. The icons follow, because
    // they have to show the hero in its new place.
    leadLineup(call, grantCard(call, modelId, firstCardLevel).id);
    sendLineupIcons(call);
    sendTutorial(call, "first");
}

} // namespace

void serveNewcomer(Routes& routes) {
    routes.on(CG_CREATE_ROLE, noteRoleCreation);
    routes.on(CG_CREATE_ROLE_SPREAD, noteRoleCreation);
    routes.onEnterWorld(offerFirstCards);
    routes.on(CG_PICK_INIT_RECOMMEND_CARD, pickFirstCard);

    // Leaves the Newcomer flags alone, so a replay neither offers nor grants a card.
    routes.command("角色", "重看新手引导", [](Call& call) { sendTutorial(call, "replay"); });
}

} // namespace brisko::sandbox
