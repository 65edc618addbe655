/*
 * Draws one stage of a tower with its name, vim cost, progress and possible cards, and enters the
 * stage from its button. New data arrives through draw, which hands it to update, and update
 * leaves the card places to drawSlots. The places are kept between updates and are only shown,
 * hidden or refilled.
 */
#include "view/climb/ClimbSmallItemRender.h"

#include "components/Theme.h"
#include "model/cards/CardHelper.h"
#include "model/locale/LocaleManager.h"
#include "model/records/AdventureRecords.h"
#include "net/ClimbMessages.h"
#include "view/climb/ClimbLayer.h"
#include "view/climb/ClimbProgress.h"
#include "view/climb/ClimbShowRewardCard.h"

namespace brisko {

namespace {

/// As many as fit across the row.
constexpr int MAX_SLOTS = 6;

} // namespace

void ClimbSmallItemRender::createChildren() {
    setActualSize(560, 295);
    add(Theme::picture("Art('taskAssets/climb/stageRow.png')"));
    title = add(Theme::label({}, Theme::heading.sized(28).colored(Theme::brass)),
                {.name = "title", .frame = {24, 20, 350}});
    add(Theme::label(tr("Climb.cost"), Theme::hint), {.frame = {24, 66}});
    add(Theme::icon(Theme::Icon::Vim), {.frame = {68, 63, Theme::smallIcon, Theme::smallIcon}});
    vim = add(Theme::label({}, Theme::figure), {.name = "vim", .frame = {102, 65, 70}});
    add(Theme::label(tr("Climb.mayGive"), Theme::hint), {.frame = {176, 66}});
    add(Theme::button(tr("Climb.enter"), {this, &ClimbSmallItemRender::enter}, Theme::Tint::Brass),
        {.name = "button", .frame = {390, 22, 150}});
    rewardGroup = add<HGroup>({.name = "rewardGroup", .frame = {21, 114}}, 4);
    progress = add<ClimbProgress>({.frame = {12, 247}}, 530);
}

void ClimbSmallItemRender::update(const TowerQuestInfoData& stage) {
    title->setText(stage.name);
    progress->setPercent(stage.accomplistment);
    vim->setText(QString::number(stage.vim));
    drawSlots(stage);
}

void ClimbSmallItemRender::drawSlots(const TowerQuestInfoData& stage) {
    // Adds just the places that are lacking and removes none. A count of 8 stops at 6 places.
    while (rewardGroup->numChildren() < std::min(stage.cardCount, MAX_SLOTS))
        rewardGroup->add<ClimbShowRewardCard>();
    for (int place = 0; place < rewardGroup->numChildren(); ++place) {
        auto& slot = dynamic_cast<ClimbShowRewardCard&>(*rewardGroup->getChildAt(place));
        // A row that had 5 places and now needs 3 hides the last two.
        slot.setVisible(place < stage.cardCount);
        // The count can exceed the list: with a count of 3 and two cards listed, the third place
        // is visible but empty. The test also keeps the index inside the list.
        const bool filled = slot.visible() && place < std::ssize(stage.cardList);
        slot.show(filled ? CardHelper::wrap(CardHelper::cardreward2cardentity(*stage.cardList[place])) : nullptr);
    }
}

void ClimbSmallItemRender::enter() {
    // The detail view is brought up before the request is sent, without waiting for the reply.
    ClimbLayer::instance().showGroupChild("climbDetail");
    ClimbCGMessage::CG_ENTER_TOWER_QUEST(data()->towerId, data()->questId);
}

} // namespace brisko
