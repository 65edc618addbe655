/*
 * Draws the two kinds of row on the purchase panel: plain products and packages with a purchase
 * limit. A buy button only sends a PURCHASE event with an id; the row does not talk to the store
 * itself. A package checks its remaining purchases first and may show an alert instead.
 */
#include "view/recharge/RechargeRows.h"

#include "components/Theme.h"
#include "framework/ui/controls/Alert.h"
#include "model/locale/LocaleManager.h"

namespace brisko {
namespace {

// The highest number used in a heap picture's name.
constexpr int LARGEST_HEAP = 5;

/// The server joins an offer's two lines with "=".
void showLines(const QString& text, Label& first, Label& second) {
    // "60 gems=6 free" gives "60 gems" and "6 free". Without a "=" the second line is empty, and
    // whatever follows a second "=" is left out.
    first.setText(text.section('=', 0, 0));
    second.setText(text.section('=', 1, 1));
}

} // namespace

void RechargeItemRender::createChildren() {
    setActualSize(Theme::rowWidth, 122);
    add(Theme::panel(Theme::Panel::Row), {.frame = {0, 0, Theme::rowWidth, 122}});
    heap = add(Theme::picture(), {.frame = {26, 11}});
    info = add(Theme::label({}, Theme::heading), {.name = "info", .frame = {146, 22, 326}});
    info2 = add(Theme::label({}, Theme::figure), {.name = "info2", .frame = {146, 66, 326}});
    add(Theme::smallButton(tr("MallItem.buy"), {this, &RechargeItemRender::buy}, Theme::Tint::Brass),
        {.name = "itemBuy", .frame = {478, 32}});
}

// The position stands in for the price: index 0 shows diamonds1, index 4 diamonds5, and index 7
// gives min(8, 5), so diamonds5 again. In an unsorted list the heaps would say nothing about the
// price.
void RechargeItemRender::draw(const RechargeProductEntry& product) {
    // The list is sorted by price.
    heap->setSource(QStringLiteral("Art('mallAssets/diamonds%1.png')").arg(std::min(index() + 1, LARGEST_HEAP)));
    showLines(product.description, *info, *info2);
}

void RechargeItemRender::buy() {
    // Has to bubble, because the listener sits on the panel, several containers above the row.
    dispatchEvent(DataEvent(PURCHASE, data()->identifier, Event::Bubbles::Yes));
}

void RechargeItemRenderSham::createChildren() {
    setActualSize(Theme::rowWidth, 168);
    add(Theme::panel(Theme::Panel::SelectedRow), {.frame = {0, 0, Theme::rowWidth, 168}});
    add(Theme::picture("Art('mallAssets/package.png')"), {.frame = {16, 24}});
    title = add(Theme::label({}, Theme::heading.colored(Theme::brass)), {.name = "title", .frame = {146, 12, 460}});
    info = add(Theme::label({}, Theme::body.colored(Theme::white)), {.name = "info", .frame = {146, 52, 326}});
    info2 = add(Theme::label({}, Theme::figure), {.name = "info2", .frame = {146, 84, 326}});
    info3 = add(Theme::label({}, Theme::hint.colored(Theme::green)), {.name = "info3", .frame = {146, 124, 460}});
    add(Theme::smallButton(tr("MallItem.buy"), {this, &RechargeItemRenderSham::buy}, Theme::Tint::Brass),
        {.name = "itemBuy", .frame = {478, 55}});
}

void RechargeItemRenderSham::draw(const ChargeGradeRewardInfo& package) {
    title->setText(package.rewardName);
    showLines(package.gradeDesc, *info, *info2);
    // The limit is always shown; the cards are named only when the package has some.
    info3->setText(package.cardNames.isEmpty() ? tr("Recharge.limit", package.chargeTimes)
                                               : tr("Recharge.limitWithCards", package.chargeTimes, package.cardNames));
}

void RechargeItemRenderSham::buy() {
    // The count is read at the press, and 0 or less means sold out. The id sent is chargeGrade
    // here, where a plain product sends its identifier; the panel treats both alike.
    if (data()->chargeTimes > 0)
        dispatchEvent(DataEvent(PURCHASE, data()->chargeGrade, Event::Bubbles::Yes));
    else
        Alert::show(tr("Recharge.soldOut"));
}

} // namespace brisko
