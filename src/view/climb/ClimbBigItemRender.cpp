/*
 * Draws one tower's row and sends the request to enter it. draw() fills the parts that
 * createChildren() made, and enter() reads the row's current record when it is tapped. Depending
 * on that record the request goes out at once or waits for the player's consent.
 */
#include "view/climb/ClimbBigItemRender.h"

#include "components/Theme.h"
#include "components/popUps/Confirm.h"
#include "framework/ui/controls/Alert.h"
#include "model/locale/LocaleManager.h"
#include "model/records/AdventureRecords.h"
#include "net/ClimbMessages.h"
#include "services/ResourcePath.h"
#include "view/climb/ClimbProgress.h"

namespace brisko {

void ClimbBigItemRender::createChildren() {
    setActualSize(560, 340);
    add(Theme::picture("Art('taskAssets/climb/towerRow.png')"));
    icon = add<DownloadImage>({.name = "icon", .frame = {18, 18, 196, 264}});
    title = add(Theme::label({}, Theme::title), {.name = "title", .frame = {226, 20, 314}});
    info = add(Theme::paragraph({}, Theme::body.sized(20)), {.name = "info", .frame = {230, 80, 310, 90}});
    add(Theme::icon(Theme::Icon::Time), {.frame = {230, 180, Theme::smallIcon, Theme::smallIcon}});
    duration = add(Theme::label({}, Theme::body.sized(20).colored(Theme::teal)),
                   {.name = "duration", .frame = {268, 183, 272}});
    add(Theme::icon(Theme::Icon::Gold), {.frame = {238, 234}});
    txtMoney = add(Theme::label({}, Theme::figure), {.name = "txtMoney", .frame = {280, 239, 110}});
    add(Theme::icon(Theme::Icon::Xp), {.frame = {392, 234}});
    txtXP = add(Theme::label({}, Theme::figure), {.name = "txtXP", .frame = {434, 239, 100}});
    progress = add<ClimbProgress>({.frame = {12, 292}}, 530);

    addEventListener(MouseEvent::CLICK, this, &ClimbBigItemRender::enter);
}

void ClimbBigItemRender::draw(const TowerInfoData& tower) {
    title->setText(tower.name);
    info->setText(tower.desc);
    duration->setText(tower.openDesc);
    progress->setPercent(tower.accomplishment);
    // An icon of 0 only hides the picture and leaves its old source. Visibility is therefore set
    // on every draw: a row that goes from icon 0 to icon 7 has to appear again.
    icon->setVisible(tower.icon != 0);
    if (tower.icon != 0)
        icon->setSource(ResourcePath::getClimbIcon(tower.icon));
    txtMoney->setText(QString::number(tower.baseMoney));
    txtXP->setText(QString::number(tower.baseExp));
}

void ClimbBigItemRender::enter() {
    // The row may show another tower by the time the player answers.
    const Callback<> goIn{unowned, [towerId = data()->towerId] { ClimbCGMessage::CG_ENTER_TOWER(towerId); }};
    // A status of 0 asks first, with the tower's cost as the question, and goIn runs only on
    // agreement. Any other status enters without a question. The cost text is escaped so that its
    // characters are shown and not read as markup.
    if (data()->completeStatus == 0)
        confirm(escapeMarkup(data()->costDesc), tr("Climb.tollTitle"), Alert::OK, Alert::CANCEL, goIn);
    else
        goIn();
}

} // namespace brisko
