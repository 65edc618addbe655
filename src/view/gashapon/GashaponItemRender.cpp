/*
 * Draws one row of the machine list and turns its taps into a detail pop-up or a draw request.
 * createChildren() makes each part once, and draw() then refills all of them from a record, so
 * nothing of an earlier machine may be left standing. showCounters() settles which counters are
 * visible, and placeCounters() moves them by the same zero tests, so the two have to be changed
 * together.
 */
#include "view/gashapon/GashaponItemRender.h"

#include "components/Theme.h"
#include "components/figures/PriceTag.h"
#include "model/locale/LocaleManager.h"
#include "net/GashaponMessages.h"
#include "services/ResourcePath.h"
#include "view/gashapon/ExtraRewardItemRender.h"
#include "view/gashapon/GashaponDetail.h"
#include "view/gashapon/GashaponPanel.h"
#include "view/mall/MallLayer.h"

namespace brisko {
namespace {

// Values of sellPushTag that have a badge.
enum PushTag { ON_SALE = 1, ON_NEW = 2 };

constexpr double PLAIN_HEIGHT = 270;
// The added 180 hold the heading at 268 and the reward strip, which runs from 312 to 434.
constexpr double HEIGHT_WITH_BONUSES = 450;

// The counters' lines and columns.
constexpr double LINES[] = {149, 186, 226};
constexpr double MARGIN_COLUMN = 22;
constexpr double FIRST_COLUMN = 122;
constexpr double SECOND_COLUMN = 305;

// Any other tag gives an empty string. draw() assigns that too, so a badge does not stay from the
// record shown before.
QString badgeFor(int tag) {
    switch (tag) {
    case ON_SALE: return "Art('commonAssets/HOT.png')";
    case ON_NEW: return "Art('commonAssets/NEW.png')";
    default: return {};
    }
}

} // namespace

void GashaponItemRender::createChildren() {
    constexpr auto counter = Theme::body.sized(20).withOutline();
    frame = add(Theme::picture(), {.name = "frame"});
    gashponItemIcon = add<DownloadImage>({.name = "gashponItemIcon", .frame = {16, 16, 120, 120}});
    gashponItemIcon->addEventListener(MouseEvent::CLICK, this, &GashaponItemRender::openDetail);
    gashaponName = add(Theme::label({}, Theme::heading.sized(28).colored(Theme::brass)),
                       {.name = "gashaponName", .frame = {152, 18, 360}});
    gashaponDesc =
        add(Theme::paragraph({}, Theme::body.sized(21)), {.name = "gashaponDesc", .frame = {152, 70, 456, 66}});
    sellPush = add(Theme::picture(), {.name = "sellPush", .frame = {520, 2}});
    gashaponTicket = add(Theme::label({}, counter), {.name = "gashaponTicket", .frame = {FIRST_COLUMN, LINES[0], 320}});
    // This label and the next start at 0, 0 because placeCounters() gives them both coordinates.
    // freeGet below gets only its line there, so its column is fixed here.
    continuousNum = add(Theme::label({}, counter), {.name = "continuousNum", .frame = {0, 0, 183}});
    givenTimes = add(Theme::label({}, counter), {.name = "givenTimes", .frame = {0, 0, 146}});
    freeGet = add(Theme::label({}, counter), {.name = "freeGet", .frame = {FIRST_COLUMN, 0, 320}});
    price = add<PriceTag>({.frame = {456, 146, 156}}, "gashaponPrice");
    price->setHorizontalAlign(HAlign::Center);
    add(Theme::button(tr("MallItem.draw"), {this, &GashaponItemRender::buy}, Theme::Tint::Brass),
        {.name = "itemBuy", .frame = {456, 188, 154}});

    bonuses = add<Group>();
    bonuses->add(Theme::label(tr("MallItem.bonuses"), Theme::figure.centered()), {.frame = {211, 268, 200}});
    auto* rewardScroller = bonuses->add<AdvanceScroller>({.name = "rewardScroller", .frame = {26, 312, 571, 122}});
    extraRewardList = rewardScroller->add(Theme::strip(14), {.name = "extraRewardList"})->rows<ExtraRewardItemRender>();
}

void GashaponItemRender::draw(const GashaponInfo& machine) {
    // This one test decides the height, the frame picture and the visibility of the bonuses, which
    // must agree or the strip would lie outside its frame.
    const bool hasBonuses = !machine.addupAwardPack.empty();
    setWidth(Theme::rowWidth);
    setHeight(hasBonuses ? HEIGHT_WITH_BONUSES : PLAIN_HEIGHT);
    frame->setSource(hasBonuses ? "Art('mallAssets/扭蛋框.png')" : "Art('mallAssets/扭蛋框2.png')");
    gashponItemIcon->setSource(ResourcePath::getSmallGashaponItemPath(machine.gashaponIcon));
    gashaponName->setText(machine.gashaponName);
    gashaponDesc->setText(machine.gashaponDesc);
    sellPush->setSource(badgeFor(machine.sellPushTag));
    price->setPrice(machine.sellCurrencyId, machine.sellPrice);
    showCounters(machine);
    placeCounters(machine);
    bonuses->setVisible(hasBonuses);
    extraRewardList->setItems(machine.addupAwardPack);
}

void GashaponItemRender::showCounters(const GashaponInfo& machine) {
    // A count of 0 hides the label. Its text is set all the same, which does no harm while it is
    // hidden.
    const auto show = [](Label* label, const char* entry, int count) {
        label->setText(tr(entry, count));
        label->setVisible(count != 0);
    };
    show(gashaponTicket, "MallItem.gashponTicket", machine.cardTicketCount);
    show(continuousNum, "MallItem.continuousNum", machine.fetchTimes);
    show(givenTimes, "MallItem.givenTimes", machine.presentTimes);

    // Unlike the other counters this one is never hidden: without free draws it says so in a
    // duller colour.
    const bool free = machine.freeTimes > 0;
    freeGet->setText(free ? tr("MallItem.freeDraws", machine.freeTimes) : tr("MallItem.noFreeDraws"));
    freeGet->setColor(free ? Theme::green : Theme::mist);
}

/// Tickets, counts and free draws each take a line, and a line with nothing to say is left out.
void GashaponItemRender::placeCounters(const GashaponInfo& machine) {
    const bool hasTickets = machine.cardTicketCount != 0;
    const bool hasCounts = machine.fetchTimes != 0 || machine.presentTimes != 0;
    // The bool serves as an index: without tickets the counts move up to the first line at 149,
    // with tickets they stand on the second at 186.
    const double countsTop = LINES[hasTickets];
    // Where givenTimes goes when continuousNum is hidden: to the margin at 22 below a ticket line,
    // or to 122 when the counts are themselves the first line.
    const double alone = hasTickets ? MARGIN_COLUMN : FIRST_COLUMN;
    continuousNum->move(FIRST_COLUMN, countsTop);
    givenTimes->move(machine.fetchTimes != 0 ? SECOND_COLUMN : alone, countsTop);
    // The number of lines used above picks the free line. Tickets and counts give LINES[2], 226;
    // one of them gives 186; neither gives 149.
    freeGet->setY(LINES[hasTickets + hasCounts]);
}

// The rows share the one pop-up that the panel owns, so it is given this row's machine before it
// is shown.
void GashaponItemRender::openDetail() {
    GashaponDetail* detail = MallLayer::instance().gashapon->GashaponDetail;
    detail->setData(data());
    detail->setVisible(true);
}

void GashaponItemRender::buy() {
    // A record with id 0 sends nothing.
    if (data()->gashaponID != 0)
        GashaponCGMessage::CG_BUY_GASHAPON(data()->gashaponID);
}

} // namespace brisko
