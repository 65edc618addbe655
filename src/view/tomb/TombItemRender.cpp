/*
 * Draws one grave of the tomb list and decides what a tap on it does. draw() sets the picture, the
 * name and the new and locked marks from the record, and open() checks the attempts left on the
 * list panel.
 */
#include "view/tomb/TombItemRender.h"

#include "components/Theme.h"
#include "framework/ui/controls/Alert.h"
#include "model/locale/LocaleManager.h"
#include "model/records/AdventureRecords.h"
#include "net/ExploreMessages.h"
#include "shell/ViewManager.h"
#include "view/tomb/TombAlert.h"
#include "view/tomb/TombLayer.h"
#include "view/tomb/TombList.h"

namespace brisko {
namespace {

constexpr unsigned PLAQUE_COUNT = 5;

/// The server names no picture, so the graves take turns.
Skin plaqueOf(int graveId) {
    // Grave 7 gets picture 2, as 7 % 5 is 2. The cast keeps the remainder within 0 to 4 even for a
    // negative id.
    return QStringLiteral("Art('tombAssets/plaque/%1.png')").arg(unsigned(graveId) % PLAQUE_COUNT);
}

} // namespace

void TombItemRender::createChildren() {
    // Comes first, as the frames below use width() and height().
    setActualSize(468, 126);
    tombBT = add(Theme::pictureButton(plaqueOf(0), {this, &TombItemRender::open}),
                 {.name = "tombBT", .frame = {0, 0, width(), height()}});
    tombBT->setLabelSize(32);
    newIMG =
        add(Theme::picture("Art('tombAssets/new.png')"), {.name = "newIMG", .frame = {392, 0}, .touchable = false});
    padlock = add(Theme::pictogram("lock"), {.frame = {378, 30, 64, 64}});
    lockIMG = add(Theme::label({}, Theme::figure.centered()), {.name = "lockIMG", .frame = {0, 85, width()}});
}

void TombItemRender::draw(const GraveInfo& grave) {
    const bool newstate = grave.newGrave != 0;
    const bool lockstate = grave.enable == 0;
    tombBT->setSkinClass(plaqueOf(grave.id));
    // The same picture for both states, so selection does not change the plaque.
    tombBT->setSelectedSkinClass(plaqueOf(grave.id));
    tombBT->setLabel(grave.name);
    newIMG->setVisible(newstate);
    lockIMG->setText(tr("TombLayer.unlocklevel", grave.unlockLevel));
    lockIMG->setVisible(lockstate);
    padlock->setVisible(lockstate);
    setEnabled(!lockstate);
}

void TombItemRender::open() {
    const auto* screen = ViewManager::getInstance().getView<TombLayer>(ViewType::ROB_TOMB, true);
    // Free attempts go first: with 0 free and 2 paid ones left, the player is asked to pay, and
    // TombAlert::pay() then sends this same message.
    if (screen->tomblistpanel->freetimes != 0)
        ExploreCGMessage::CG_EXPLORE_GRAVE_OPEN(data()->id);
    else if (screen->tomblistpanel->paytimes != 0)
        screen->tombalert->showpaysure(data());
    else
        Alert::show(tr("TombLayer.notimes"), {}, Alert::OK);
}

} // namespace brisko
