/*
 * Shows another player's lineup one slot at a time. Opening the viewer or tapping its strip only
 * sends a query with that player's id, and the drawing waits for the record that comes back as a
 * notice. The index in the record, not the one tapped, decides which slot is marked.
 */
#include "view/lineup/ArrayView.h"

#include "components/cards/CardPic.h"
#include "components/lists/PetListFace.h"
#include "components/popUps/CountedMask.h"
#include "model/ApplicationCMD.h"
#include "model/records/LineupRecords.h"
#include "net/LineupMessages.h"
#include "view/lineup/ArrayEquipmentItemRender.h"
#include "view/lineup/SlotControls.h"

namespace brisko {

void ArrayView::createChildren() {
    constexpr Box heroArea{16, 214};
    add(Theme::screenBackground(Theme::Scene::NightSea));
    auto* bar = add(Theme::titleBar({}), {.frame = Theme::topTitleArea});
    txtname = bar->title;
    txtname->setName("txtname");
    petlist = add<PetListFace>({.name = "petlist", .frame = {0, 96}});
    heroPICBG = add(Theme::picture("Art('cardAssets/array/noHero.png')"), {.name = "heroPICBG", .frame = heroArea});
    cardpic = add<CardPicNew>({.name = "cardpic", .frame = heroArea, .visible = false});
    equipment = ArrayEquipmentItemRender::addRack(*this);
    add<CloseButton>({.name = "closeButton", .frame = {576, 36}}, Theme::OnTap{this, [this] { setOpen(false); }});

    letTapsThrough(*equipment);
    petlist->addEventListener(ClickPetListEvent::CLICK_PET_LIST, this, &ArrayView::onClickPetList);
    // Comes after the controls are made, since showSlot dereferences them.
    mediator_.initialized(this);
}

void ArrayView::setContainer(CountedMask* mask) {
    container_ = mask;
}

void ArrayView::show(Long userId, const QString& name) {
    // Dropped before the new query, so that the previous player's hero is not taken for this
    // one's.
    curHeroInfo = nullptr;
    Tid = userId;
    txtname->setText(name);
    LineupCGMessage::CG_QUERY_LINEUP_CLIENT_INFO(0, Tid);
    setOpen(true);
}

// Opening and closing both go through here, which keeps the mask in step with the viewer. The mask
// is held weakly, and without one only the visibility changes.
void ArrayView::setOpen(bool open) {
    setVisible(open);
    if (container_)
        container_->showMask(open);
}

void ArrayView::onClickPetList(const ClickPetListEvent& event) {
    LineupCGMessage::CG_QUERY_LINEUP_CLIENT_INFO(event.index(), Tid);
}

BusInterests ArrayView::listResponderinterests() const {
    return {ApplicationCMD::GC_LINEUP_CLIENT_INFO};
}

void ArrayView::handleResponder(const Notice& notice) {
    // A record that arrives after the viewer has closed is dropped.
    if (visible())
        notice.on(ApplicationCMD::GC_LINEUP_CLIENT_INFO, this, &ArrayView::showSlot);
}

void ArrayView::showSlot(const Shared<HeroSlotClientInfo>& slot, int /*attack*/, int /*defence*/, int /*vitality*/,
                         const Shared<GrowthInfoData>& growth) {
    if (!slot)
        return;
    curHeroInfo = slot;
    curIndex = slot->index;
    // The face is passed twice, because here it is itself the component to show or hide, with no
    // group around it.
    drawSlot({*petlist, *heroPICBG, *cardpic, *cardpic, *equipment}, *slot, growth);
}

} // namespace brisko
