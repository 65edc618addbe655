/*
 * Shows three totals side by side, each with an icon, a caption and picture digits. Each total
 * also keeps its number, which the getters return.
 */
#include "components/figures/ArrayPlayerInfoFace.h"

#include "components/Theme.h"
#include "components/figures/GraphicNumber.h"
#include "model/locale/LocaleManager.h"

#include <algorithm>

namespace brisko {
namespace {

constexpr double DIGITS_WIDTH = 132;

} // namespace

void ArrayPlayerInfoFace::createChildren() {
    const auto addTotal = [this](const char* name, Theme::Icon icon, double x) {
        add(Theme::icon(icon), {.frame = {x, 16}});
        add(Theme::label(tr(QLatin1String("ArrayLayer.") + name), Theme::hint), {.frame = {x + 46, 6}});
        return Total{add<GraphicNumber2>({.name = name, .frame = {x + 48, 35}})};
    };
    setActualSize(SIZE.width(), SIZE.height());
    add(Theme::panel(Theme::Panel::Row), {.frame = {0, 0, SIZE.width(), SIZE.height()}});
    totals_ = {addTotal("groupatk", Theme::Icon::Attack, 24), addTotal("groupdef", Theme::Icon::Armor, 220),
               addTotal("groupvit", Theme::Icon::Health, 416)};
    // Must follow the filling of totals_, whose digits it writes to.
    render(0, 0, 0);
}

void ArrayPlayerInfoFace::render(int attack, int defence, int vitality) {
    totals_[0].show(attack);
    totals_[1].show(defence);
    totals_[2].show(vitality);
}

void ArrayPlayerInfoFace::Total::show(int amount) {
    // The number is kept as given, while the digits show a negative one as 0.
    value = amount;
    digits->setValue(QString::number(std::max(amount, 0)));
    // Undoes an earlier squeeze before measuring. Digits wider than 132 are narrowed to it; the
    // first total's then end at 204, short of the next icon at 220.
    digits->setScaleX(1);
    if (digits->width() > DIGITS_WIDTH)
        digits->setWidth(DIGITS_WIDTH);
}

} // namespace brisko
