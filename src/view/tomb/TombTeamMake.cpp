/*
 * Shows the match-up before a grave is entered and offers the ways on: pick helpers, go in, or
 * return to the main view. The team message drives everything on the page; draw copies its
 * rewards, names, helper text and button flags into the widgets. The helper picker is a child that
 * covers the page while it is open, and TombLayer calls show() to close it whenever team
 * information arrives.
 */
#include "view/tomb/TombTeamMake.h"

#include "framework/load/ResourceArtLibrary.h"
#include "framework/ui/controls/BitmapImage.h"
#include "framework/ui/controls/TextArea.h"
#include "model/ApplicationCMD.h"
#include "model/locale/LocaleManager.h"
#include "model/records/AdventureRecords.h"
#include "net/ExploreMessages.h"
#include "shell/ViewManager.h"
#include "view/tomb/TombUsePanel.h"
#include "view/tomb/TombWidgets.h"

namespace brisko {
namespace {

constexpr auto UNKNOWN_GUARDIAN = "Art('tombAssets/versus.png')";

/// The server names the guardian only, so its picture goes by that name.
QString versusOf(const QString& guardian) {
    const QString key = QStringLiteral("Art('tombAssets/versus/%1.png')").arg(guardian);
    // A guardian without a picture of its own gets the general one, so the page never asks for a
    // missing resource by that name.
    return ResourceArtLibrary::hasResource(key) ? key : UNKNOWN_GUARDIAN;
}

} // namespace

void TombTeamMake::createChildren() {
    // friendpenel is still null here. The lambda captures this and reads the field only when the
    // button is tapped, by which time the picker exists.
    const auto pickHelpers = [this] { friendpenel->show(); };
    const auto goIn = [] { ExploreCGMessage::CG_EXPLORE_ENTER_FROM_TEAM(); };
    const auto goHome = [] { ViewManager::getInstance().setCurrentView(ViewType::MAIN); };

    add(Theme::titleBar(tr("TombLayer.team")));
    versus = add(Theme::picture(UNKNOWN_GUARDIAN), {.name = "versus", .frame = {16, 204}});
    player = add(Theme::label({}, Theme::heading.centered()), {.name = "player", .frame = {36, 438, 250}});
    boss = add(Theme::label({}, Theme::heading.centered()), {.name = "boss", .frame = {354, 438, 250}});
    playerget = addTile(*this, "playerget", {16, 500, 298}, Theme::Icon::Gold, tr("TombLayer.ownShare"));
    friendget = addTile(*this, "friendget", {326, 500, 298}, Theme::Icon::Gold, tr("TombLayer.helpersShare"));
    add(Theme::panel(Theme::Panel::Parchment), {.frame = {16, 588, 608, 180}});
    add(Theme::pictogram("friends"), {.frame = {44, 630}});
    friendTitle = add(Theme::label({}, Theme::inkHeading), {.name = "friendTitle", .frame = {152, 612, 440}});
    friendContent = add(inkArea(), {.name = "friendContent", .frame = {152, 652, 440, 92}});
    goteam = add(Theme::button(tr("TombLayer.pickHelpers"), {this, pickHelpers}),
                 {.name = "goteam", .frame = {60, 778, 240}});
    gotomb = add(Theme::button(tr("TombLayer.goIn"), {this, goIn}, Theme::Tint::Brass),
                 {.name = "gotomb", .frame = {340, 778, 240}});
    // Starts hidden and is added after the page's own widgets, so that it covers them when it
    // opens.
    friendpenel = add<TombUsePanel>({.name = "friendpenel", .visible = false});
    // Above the picker, which has no way out of its own.
    add<CloseButton>({.name = "close", .frame = {576, 136}}, Theme::OnTap{this, goHome});
    mediator_.initialized(this);
}

void TombTeamMake::show() {
    friendpenel->setVisible(false);
}

BusInterests TombTeamMake::listResponderinterests() const {
    return {ApplicationCMD::GC_EXPLORE_TEAM_INFO};
}

void TombTeamMake::handleResponder(const Notice& notice) {
    notice.on(ApplicationCMD::GC_EXPLORE_TEAM_INFO, this, &TombTeamMake::draw);
}

// A null team leaves the page as the last message drew it.
void TombTeamMake::draw(const Shared<ExploreTeamInfoData>& team) {
    if (!team)
        return;
    playerget->setText(QString::number(team->completeReward));
    friendget->setText(QString::number(team->completeFriendReward));
    // The record holds its flags as numbers, and any value but 0 enables the button.
    gotomb->setEnabled(team->exploreEnable != 0);
    goteam->setEnabled(team->teamEnable != 0);
    friendTitle->setText(tr("TombLayer.xiezhu", team->curFriendCount, team->maxFriendCount));
    friendContent->setText(team->friendInfo);
    player->setText(team->attackName);
    boss->setText(team->defendName);
    // The boss's name does double duty as the label's text and as part of the picture's key, so it
    // has to match the art's file name exactly for the picture to be found.
    versus->setSource(versusOf(team->defendName));
}

} // namespace brisko
