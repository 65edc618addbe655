/*
 * Reports a beaten grave in a pop-up, with the player's gold and the helpers' gold. showwin fills
 * the labels before it shows the panel, and the collect button sends a request and hides it again.
 */
#include "view/tomb/TombSuccessPanel.h"

#include "components/Theme.h"
#include "model/locale/LocaleManager.h"
#include "net/ExploreMessages.h"
#include "view/tomb/TombWidgets.h"

namespace brisko {

void TombSuccessPanel::createChildren() {
    auto* frame = add(Theme::popUp(tr("TombLayer.success"), {580, 650}));
    frame->add(Theme::picture("Art('tombAssets/hoard.png')"), {.frame = {40, 84}});
    tombname = frame->add(Theme::label({}, Theme::title), {.name = "tombname", .frame = {40, 380, 500}});
    playergold = addTile(*frame, "playergold", {50, 438, 230}, Theme::Icon::Gold, tr("TombLayer.ownShare"));
    friendgold = addTile(*frame, "friendgold", {300, 438, 230}, Theme::Icon::Gold, tr("TombLayer.helpersShare"));
    frame->add(Theme::button(tr("TombLayer.collect"), {this, &TombSuccessPanel::close}, Theme::Tint::Brass),
               {.name = "collect", .frame = {170, 544, 240}});
}

void TombSuccessPanel::showwin(const QString& name, int playerGold, int helpersGold) {
    tombname->setText(name);
    playergold->setText(QString::number(playerGold));
    friendgold->setText(QString::number(helpersGold));
    setVisible(true);
}

void TombSuccessPanel::close() {
    // This is the request that TombLayer::onShow sends too. The panel hides without waiting for
    // the answer, and it is the answer that changes the page beneath.
    ExploreCGMessage::CG_EXPLORE_ENTER(0, 0);
    setVisible(false);
}

} // namespace brisko
