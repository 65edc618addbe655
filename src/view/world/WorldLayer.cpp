/*
 * Shows the world chart and turns a tap on a city into a visit. Each showing requests the list of
 * cities; the answer comes back as a GC_ALL_CITY_LIST notice, and its records become the rows of
 * elemapGroup, drawn by MapElement. A tap on a marker requests that city's detail and then opens
 * the TASK view, which the title bar's callback opens without a request.
 */
#include "view/world/WorldLayer.h"

#include "components/Theme.h"
#include "model/ApplicationCMD.h"
#include "model/ids/CompleteStatusType.h"
#include "model/locale/LocaleManager.h"
#include "model/records/AdventureRecords.h"
#include "net/QuestMessages.h"
#include "shell/ViewManager.h"
#include "view/world/MapElement.h"

#include <stdexcept>

namespace brisko {

void WorldLayer::createChildren() {
    setActualSize(Theme::screen.width, Theme::screen.height);
    add(Theme::screenBackground());
    auto* fs = add<QuibScroller>({.name = "fs", .frame = {0, 94, 640, 766}});
    auto* map = fs->add<Group>({.frame = {0, 0, 640, 1300}});
    map->add(Theme::picture("Art('worldMapAssets/chart.jpg')"));
    auto* home = map->add<Group>({.name = "home", .frame = {400, 54}});
    home->add(Theme::picture("Art('worldMapAssets/home.png')"));
    home->add(Theme::label(tr("WorldLayer.home"), Theme::heading.sized(22).centered()), {.frame = {0, 108, 120}});
    elemapGroup = map->add<DataGroup>({.name = "elemapGroup"})->rows<MapElement>();
    add(Theme::titleBar(tr("WorldLayer.title"), {this, &WorldLayer::showCityScreen}), {.frame = Theme::topTitleArea});

    // One listener on the layer serves the markers, whose rows change with the list, so their
    // clicks have to bubble up to here.
    addEventListener(MouseEvent::CLICK, this, &WorldLayer::onTap);
    mediator_.initialized(this);
}

void WorldLayer::onShow() {
    QuestCGMessage::CG_ALL_CITY_LIST();
}

BusInterests WorldLayer::listResponderinterests() const {
    return {ApplicationCMD::GC_ALL_CITY_LIST};
}

// A notice that listResponderinterests does not name ends in the exception, so a new interest
// needs a branch here as well.
void WorldLayer::handleResponder(const Notice& notice) {
    if (!notice.is(ApplicationCMD::GC_ALL_CITY_LIST))
        throw std::logic_error("Undealed responder:: " + std::string(notice.action().text()));
    notice.on(ApplicationCMD::GC_ALL_CITY_LIST, this, &WorldLayer::showCities);
}

void WorldLayer::showCities(const List<QuestCityViewInfo>& cities) {
    elemapGroup->setItems(cities);
    elemapGroup->validateNow();
}

void WorldLayer::onTap(MouseEvent& event) {
    const auto* marker = dynamic_cast<MapElement*>(event.target()->parent());
    // The null test must come first, because the other two read through marker; the cast gives
    // null when the tapped object's parent is no MapElement.
    if (!marker || event.target() != marker->city || marker->data()->completeStatus == CompleteStatusType::NO_START)
        return;
    QuestCGMessage::CG_CITY_DETAIL_NEW(marker->data()->cityId);
    showCityScreen();
}

void WorldLayer::showCityScreen() {
    ViewManager::getInstance().setCurrentView(ViewType::TASK);
}

} // namespace brisko
