/*
 * Fills the header with the player's name, level, experience and four figures. createChildren
 * builds the parts once and binds draw to the user record held by the model. draw copies the whole
 * record to the screen and has watchFigures call it again on later changes. There is no partial
 * update: a change to one figure rewrites them all.
 */
#include "components/figures/PlayerInfoFace.h"

#include "components/Theme.h"
#include "components/figures/GraphicNumber.h"
#include "components/figures/ShineLabel.h"
#include "framework/mvc/EventBus.h"
#include "framework/utils/ColorUtil.h"
#include "model/ApplicationCMD.h"
#include "model/player/PlayerModelLocator.h"
#include "model/records/PlayerRecords.h"

#include <algorithm>

namespace brisko {
namespace {

constexpr Box EXP_TRACK{108, 55, 168, 30};
constexpr Box EXP_FILL = EXP_TRACK.inset(3);
constexpr double FIGURE_WIDTH = 116;

/// A figure too long for its well is squeezed, never cut.
void show(GraphicNumber2& figure, const QString& text) {
    // The scale goes back to 1 before the text is measured, or a short text would stay squeezed
    // after a long one. A text 145 wide gets 116 / 145 = 0.8.
    figure.setScaleX(1);
    figure.setValue(text);
    if (figure.width() > FIGURE_WIDTH)
        figure.setScaleX(FIGURE_WIDTH / figure.width());
}

QString outOf(int points, int maximum) {
    return QStringLiteral("%1/%2").arg(points).arg(maximum);
}

} // namespace

void PlayerInfoFace::createChildren() {
    move(Theme::headerArea.x, Theme::headerArea.y);
    setActualSize(Theme::headerArea.width, Theme::headerArea.height);

    // The picture reaches up behind the notice strip, and holds the figures' wells and icons.
    add(Theme::picture("Art('gameAssets/panel/main/header.png')"), {.frame = {0, -Theme::headerArea.y}});
    level = add<ShineLabel>({.name = "level", .frame = {10, 67, 90}, .touchable = false});
    Theme::apply(Theme::hint.colored(Theme::white).centered(), *level);
    level->setLabel("Lv.");
    level->upColor = ColorUtil::toHexColor(Theme::brass);
    roleName = add(Theme::label({}, Theme::heading.sized(24)), {.name = "roleName", .frame = {106, 12, 180}});
    add(Theme::barTrack(), {.name = "progressBg", .frame = EXP_TRACK});
    // Added between the track and the exp text, so that it covers the one and lies under the
    // other. It stays hidden until draw has a share to show.
    greenbar = add(Theme::barFill(Theme::Fill::Green), {.name = "greenbar", .frame = EXP_FILL, .visible = false});
    exp = add(Theme::label({}, Theme::hint.colored(Theme::white).withOutline().centered()),
              {.name = "exp", .frame = {EXP_TRACK.x, EXP_TRACK.y + 1, EXP_TRACK.width}});
    gold = addFigure("gold", {334, 14});
    diamond = addFigure("diamond", {334, 57});
    vim = addFigure("vim", {508, 14});
    kill = addFigure("kill", {508, 57});

    addEventListener(MouseEvent::CLICK, this, [] { EventBus::dispatch(ApplicationCMD::PLAYER_DETAIL); });
    PlayerModelLocator::getInstance().userInfo.bind({this, &PlayerInfoFace::draw});
}

GraphicNumber2* PlayerInfoFace::addFigure(const char* name, QPointF at) {
    return add<GraphicNumber2>({.name = name, .frame = {at.x(), at.y()}});
}

void PlayerInfoFace::draw() {
    // The local copy of the shared pointer keeps the record alive while it is drawn. Without a
    // record the parts stay as they are.
    const Shared<UserInfo> user = PlayerModelLocator::getInstance().userInfo;
    if (!user)
        return;
    // The watch belongs to this record, so it is set here, where a record that has replaced
    // another also arrives.
    watchFigures(*user, {this, &PlayerInfoFace::draw});

    roleName->setText(user->roleName);
    level->setValue1(user->level.get());
    show(*gold, QString::number(user->gold.get()));
    show(*diamond, QString::number(user->diamond.get()));
    show(*vim, outOf(user->curVim.get(), user->maxVim.get()));
    show(*kill, outOf(user->curKill.get(), user->maxKill.get()));

    exp->setText(outOf(user->curExp.get(), user->maxExp.get()));
    // The cast comes before the division, as 50 / 200 in whole numbers would be 0 instead of 0.25.
    const double share = user->maxExp.get() > 0 ? double(user->curExp.get()) / user->maxExp.get() : 0;
    greenbar->setVisible(share > 0);
    // Experience above the maximum fills the track and no more. std::clamp needs minBarFill to be
    // no larger than EXP_FILL.width.
    greenbar->setWidth(std::clamp(share * EXP_FILL.width, Theme::minBarFill, EXP_FILL.width));
}

void watchFigures(const UserInfo& user, const Callback<>& redraw) {
    user.roleName.watch(redraw);
    // Covers every number that PlayerInfoFace::draw reads. One left out would stay stale on screen
    // until another changed.
    for (const auto* figure : {&user.level, &user.curExp, &user.maxExp, &user.gold, &user.diamond, &user.curVim,
                               &user.maxVim, &user.curKill, &user.maxKill})
        figure->watch(redraw);
}

} // namespace brisko
