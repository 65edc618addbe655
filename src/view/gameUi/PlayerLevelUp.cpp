/*
 * Opens a dialog with the new level and its gains when GC_UP_LEVEL arrives, and plays a short
 * animation. The notice's values go straight to show, which fills the labels, makes the panel
 * visible and then starts the animation. Closing it sends a message to the server before hiding.
 */
#include "view/gameUi/PlayerLevelUp.h"

#include "components/Theme.h"
#include "components/effects/Pivot.h"
#include "model/ApplicationCMD.h"
#include "model/locale/LocaleManager.h"
#include "net/PlayerMessages.h"
#include "platform/tween/Tween.h"

namespace brisko {
namespace {

// Shared by the rays and the crest, so both grow from the same point.
constexpr Box CREST_CENTRE{308, 10};

} // namespace

void PlayerLevelUp::createChildren() {
    add(Theme::mask(), {.frame = {-FRAME.x, -FRAME.y}});
    // Added before the dialog panel and so drawn behind it, while the crest is added afterwards
    // and lies on top.
    rays = add(pivoted("Art('gameAssets/panel/main/rays.png')", {460, 460}), {.frame = CREST_CENTRE});
    add(Theme::panel(Theme::Panel::Dialog), {.frame = {38, 20, 540, 512}});
    crest = add(pivoted("Art('gameAssets/panel/main/levelUp.png')", {480, 240}), {.frame = CREST_CENTRE});
    level = add(Theme::label({}, Theme::title.sized(34)), {.name = "level", .frame = {68, 122, 480}});
    add(Theme::divider(), {.frame = {88, 176, 440}});
    vimMax = addGain("vimMax", "bolt", 198);
    killMax = addGain("killMax", "flame", 252);
    gold = addGain("gold", "coins", 306);
    cardCount = addGain("cardCount", "captain", 360);
    add(Theme::button(tr("playerLevelUp.close"), {this, &PlayerLevelUp::hide}, Theme::Tint::Brass),
        {.name = "close", .frame = {188, 428, 240, 72}});

    mediator_.initialized(this);
}

// Callers step y by 54 for each line: 198, 252, 306, 360. The pictogram sits 56 to the left of the
// label, at x 172.
Label* PlayerLevelUp::addGain(const char* name, const char* pictogram, double y) {
    auto* line = add(Theme::label({}, Theme::heading), {.name = name, .frame = {228, y, 320}});
    // As the label's child, the pictogram is hidden with it.
    line->add(Theme::pictogram(pictogram), {.frame = {-56, -2, 46, 46}});
    return line;
}

BusInterests PlayerLevelUp::listResponderinterests() const {
    return {ApplicationCMD::GC_UP_LEVEL};
}

void PlayerLevelUp::handleResponder(const Notice& notice) {
    notice.on(ApplicationCMD::GC_UP_LEVEL, this, &PlayerLevelUp::show);
}

void PlayerLevelUp::show(int newLevel, int maxVim, int maxKill, int cards, int goldGained, int showCardCount) {
    // The card line is shown just for the value 1; its text is set either way.
    cardCount->setVisible(showCardCount == 1);
    level->setText(tr("playerLevelUp.level", newLevel));
    vimMax->setText(tr("playerLevelUp.vimMax", maxVim));
    killMax->setText(tr("playerLevelUp.killMax", maxKill));
    gold->setText(tr("playerLevelUp.gold", goldGained));
    cardCount->setText(tr("playerLevelUp.cardCount", cards));
    setVisible(true);
    celebrate();
}

// Start values are set anew each time, because the last run left the scale at 1 and the rays
// turned by 90; without this a second level would show no movement. The crest is done after 0.45,
// the rays go on until 2.
void PlayerLevelUp::celebrate() {
    crest->setScale(0.2);
    rays->setScale(0.2);
    rays->setRotation(0);
    Tween::to(crest, 0.45, {.scale = 1, .ease = Ease::BackOut});
    Tween::to(rays, 2, {.scale = 1, .rotation = 90, .ease = Ease::StrongOut});
}

void PlayerLevelUp::hide() {
    PlayerCGMessage::CG_UP_LEVEL();
    setVisible(false);
}

} // namespace brisko
