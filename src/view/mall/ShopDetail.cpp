/*
 * Lays out the detail pop-ups from the top down and routes their buttons. Subclasses call
 * addWindow() first, then add the picture or price to the window it returns. The close and decline
 * buttons just hide the pop-up, while the accept button also reaches the subclass through
 * onAccept().
 */
#include "view/mall/ShopDetail.h"

#include "components/Theme.h"
#include "components/figures/FramedPicture.h"
#include "components/figures/PriceTag.h"
#include "components/text/DescriptionLines.h"
#include "model/locale/LocaleManager.h"

namespace brisko {
namespace {

constexpr double LINE_HEIGHT = 48;
constexpr double BUTTONS_HEIGHT = 98;
constexpr double PICTURE_TOP = 80;

} // namespace

PopUpFrame* ShopDetail::addWindow(const QString& title, double lineTop, const Choice& accept, const Choice& decline) {
    // The parts stack below the price line. With a line at 534, the description starts at 582, and
    // the buttons follow after its height and a gap, with 98 more for the window's lower end.
    const double buttonsTop = lineTop + LINE_HEIGHT + DescriptionLines::HEIGHT + Theme::gap;
    auto* window = add(Theme::popUp(title, {WIDTH, buttonsTop + BUTTONS_HEIGHT}, {this, &ShopDetail::hide}));
    window->closeButton->setName("bt_Close");
    description = window->add<DescriptionLines>(
        {.name = "cardDesc", .frame = {(WIDTH - DescriptionLines::WIDTH) / 2, lineTop + LINE_HEIGHT}});
    auto* buttons = window->add<HGroup>({.frame = {0, buttonsTop, WIDTH}}, 40, HAlign::Center);
    buttons->add(Theme::button(tr(accept.caption), {this, &ShopDetail::accept}, Theme::Tint::Brass),
                 {.name = accept.name});
    buttons->add(Theme::button(tr(decline.caption), {this, &ShopDetail::hide}), {.name = decline.name});
    return window;
}

BitmapImage* ShopDetail::addPicture(PopUpFrame& window, QSizeF size) {
    // A picture 200 wide starts at (600 - 200) / 2 = 200, which leaves equal room on both sides.
    const Box frame{(WIDTH - size.width()) / 2, PICTURE_TOP, size.width(), size.height()};
    auto* picture = addFramedPicture(window, "bg", frame);
    picture->setDefaultSource({});
    return picture;
}

PriceTag* ShopDetail::addPrice(PopUpFrame& window, double lineTop, const char* name) {
    auto* line = window.add<HGroup>({.frame = {0, lineTop, WIDTH, LINE_HEIGHT}}, 0, HAlign::Center, VAlign::Middle);
    line->add(Theme::label(tr("MallItem.price")));
    return line->add<PriceTag>({}, name);
}

void ShopDetail::accept() {
    // Hidden before the purchase is sent, so the pop-up closes whatever the server answers.
    hide();
    onAccept();
}

} // namespace brisko
