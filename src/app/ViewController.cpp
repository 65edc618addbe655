#include "app/ViewController.h"

#include "shell/ViewManager.h"
#include "view/bag/ItemLayer.h"
#include "view/friend/FriendLayer.h"
#include "view/gameUi/MainLayer.h"

namespace brisko {

void ViewController::regiestView(int type, DisplayClass screen) {
    ViewManager::registerView(type, screen);
}

void ViewController::initController() {
    regiestView(ViewType::MAIN, classOf<MainLayer>);
    regiestView(ViewType::BAG_ITEM, classOf<ItemLayer>);
    regiestView(ViewType::FRIEND, classOf<FriendLayer>);
}

} // namespace brisko
