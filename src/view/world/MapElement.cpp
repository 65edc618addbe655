/*
 * Draws one city of the world map: its picture, its name and a badge for its progress.
 * createChildren lays out the parts once, and draw fills them from a record and places the element
 * at the record's coordinates.
 */
#include "view/world/MapElement.h"

#include "components/Theme.h"
#include "framework/utils/ColorUtil.h"
#include "model/ids/CompleteStatusType.h"
#include "model/records/AdventureRecords.h"
#include "services/ResourcePath.h"

namespace brisko {

namespace {

constexpr Theme::TextStyle NAME_STYLE{.size = 24, .color = 0x000000, .bold = true, .align = TextAlign::Center};

const char* badgeOf(int completeStatus) {
    switch (completeStatus) {
    case CompleteStatusType::NO_START: return "锁.png";
    case CompleteStatusType::DOING: return "正在攻击.png";
    case CompleteStatusType::COMPLETED: return "占领.png";
    // A status outside the three cases has no badge, and draw then leaves the status picture
    // untouched.
    default: return nullptr;
    }
}

} // namespace

void MapElement::createChildren() {
    setActualSize(120, 120);
    city = add(Theme::picture(), {.name = "city", .frame = {-25, -45}});
    city->setAvoidPngTransparnetInteractive(true);
    // Takes no touches, so that the badge does not catch those meant for the city below it.
    status = add(Theme::picture(), {.name = "status", .frame = {-11, -15}, .touchable = false});
    cityName = add<Label>({.name = "cityName", .frame = {0, 65, 99}});
    Theme::apply(NAME_STYLE, *cityName);
}

void MapElement::draw(const QuestCityViewInfo& info) {
    move(info.x, info.y);
    cityName->setText(info.cityName);
    city->setSource(ResourcePath::getWorldEmbedPath(QString::number(info.icon) + ".png"));
    if (const char* badge = badgeOf(info.completeStatus))
        status->setSource(ResourcePath::getWorldEmbedPath(badge));
    const bool locked = info.completeStatus == CompleteStatusType::NO_START;
    // Passing false matters as well: it removes the grey when a city drawn as locked is drawn
    // again as open.
    for (BitmapImage* picture : {city, status})
        ColorUtil::setGreyed(*picture, locked);
    // Gives each city its own name, such as "city12" for cityId 12.
    setCustomName("city" + QString::number(info.cityId));
}

} // namespace brisko
