/*
 * Draws one equipment place of the hero on the lineup screen, with its picture and name. setData
 * takes the place's record and notes which slot the screen is showing; a tap then sends an empty
 * place to the card picker and a filled one to the card panel, both by way of ArrayLayer.
 */
#include "view/lineup/ArrayEquipmentItemRender.h"

#include "components/Theme.h"
#include "model/ids/CardTypes.h"
#include "model/records/LineupRecords.h"
#include "services/ResourcePath.h"
#include "view/cards/CardInfo.h"
#include "view/lineup/ArrayLayer.h"

namespace brisko {
namespace {

constexpr double SIZE = 110;
// The gap between tiles, which makes their pitch 110 + 52 = 162. The name starts at 115, which
// leaves it 47 before the next tile.
constexpr double ROOM_FOR_NAME = 52;

QString pictureOf(const EquipmentSlotClientInfoData& place) {
    // An empty place shows a blank picture for its type, and a type not listed below gets the
    // default card.
    if (!place.equipmentId.isNone())
        return ResourcePath::getSmallCard(place.smallIcon);
    switch (place.type) {
    case EquipType::WEAPON: return "Art('cardAssets/array/空白武器.png')";
    case EquipType::ARMOR: return "Art('cardAssets/array/空白防具.png')";
    case EquipType::HORSE: return "Art('cardAssets/array/空白马.png')";
    default: return "Art('commonAssets/default/default_smallcard.png')";
    }
}

} // namespace

DataGroup* ArrayEquipmentItemRender::addRack(Group& screen) {
    screen.add(Theme::picture("Art('cardAssets/array/rack.png')"), {.frame = {468, 214}});
    return screen.add<DataGroup>({.name = "equipment", .frame = {491, 294}}, Layout::vertical(ROOM_FOR_NAME))
        ->rows<ArrayEquipmentItemRender>();
}

void ArrayEquipmentItemRender::createChildren() {
    ImageItemRender::createChildren();
    setActualSize(SIZE, SIZE);
    // The name is wider than the tile by 16 on each side: it runs from -16 to 126 under a picture
    // of 110.
    equipmentName = add(Theme::label({}, Theme::body.sized(20).centered().withOutline()),
                        {.name = "equipmentName", .frame = {-16, SIZE + 5, SIZE + 32}});
    addEventListener(MouseEvent::CLICK, this, &ArrayEquipmentItemRender::onTap);
}

void ArrayEquipmentItemRender::setData(const ListItem& data) {
    ImageItemRender::setData(data);
    equimentInfo = data.record<EquipmentSlotClientInfoData>();
    if (!equimentInfo)
        return;
    // Kept from the moment of filling, so a later tap names the slot whose equipment this tile was
    // given.
    HeroSlot = ArrayLayer::instance().curIndex;
    equipmentName->setText(equimentInfo->name);
    setSource(pictureOf(*equimentInfo));
}

void ArrayEquipmentItemRender::onTap() {
    if (!equimentInfo)
        return;
    // The type of the place is passed on as the kind of card the picker should list.
    if (equimentInfo->equipmentId.isNone())
        ArrayLayer::instance().openPicker(equimentInfo->type, HeroSlot);
    else
        ArrayLayer::instance().openCard(equimentInfo->equipmentId, CardInfo::LINEUP_EQUIPMENT);
}

} // namespace brisko
