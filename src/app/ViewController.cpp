/*
 * Fills the view manager with the screens of the game world, each under its view type. Only
 * classes are handed over, so no screen is created by registering it. The manager can find a
 * screen by number alone, and the code that opens one need not include its header. A new screen
 * needs an include and a line in initController.
 */
#include "app/ViewController.h"

#include "shell/ViewManager.h"
#include "view/arena/ArenaLayer.h"
#include "view/bag/ItemLayer.h"
#include "view/cards/CardLayer.h"
#include "view/cardupgrade/CardUpgradeLayer.h"
#include "view/climb/ClimbLayer.h"
#include "view/enhance/EnhanceLayer.h"
#include "view/friend/FriendLayer.h"
#include "view/gameUi/MainLayer.h"
#include "view/gm/GmLayer.h"
#include "view/identify/CardIdentifyLayer.h"
#include "view/info/InfoLayer.h"
#include "view/lineup/ArrayLayer.h"
#include "view/mall/MallLayer.h"
#include "view/monthReward/MonthRewardPanel.h"
#include "view/raid/RaidLayer.h"
#include "view/rank/RankLayer.h"
#include "view/settings/SettingLayer.h"
#include "view/spreader/SpreaderPanel.h"
#include "view/task/TaskLayer.h"
#include "view/tomb/TombLayer.h"
#include "view/treasure/TreasureLayer.h"
#include "view/world/WorldLayer.h"

namespace brisko {

// Static, so a view can be registered without a controller at hand. It adds nothing of its own to
// the manager's call.
void ViewController::regiestView(int type, DisplayClass screen) {
    ViewManager::registerView(type, screen);
}

// The order of these lines carries no meaning, as each pairs its own type with its own class. The
// names do not always match: JUDGE leads to CardIdentifyLayer, POPULARIZE to SpreaderPanel and
// BAG_ITEM to ItemLayer.
void ViewController::initController() {
    regiestView(ViewType::MAIN, classOf<MainLayer>);
    regiestView(ViewType::ARRAY, classOf<ArrayLayer>);
    regiestView(ViewType::MALL, classOf<MallLayer>);
    regiestView(ViewType::CARD, classOf<CardLayer>);
    regiestView(ViewType::GM, classOf<GmLayer>);
    regiestView(ViewType::BAG_ITEM, classOf<ItemLayer>);
    regiestView(ViewType::WORLDSCENE, classOf<WorldLayer>);
    regiestView(ViewType::TASK, classOf<TaskLayer>);
    regiestView(ViewType::INFO, classOf<InfoLayer>);
    regiestView(ViewType::FRIEND, classOf<FriendLayer>);
    regiestView(ViewType::ENHANCE, classOf<EnhanceLayer>);
    regiestView(ViewType::ROB_TOMB, classOf<TombLayer>);
    regiestView(ViewType::JUDGE, classOf<CardIdentifyLayer>);
    regiestView(ViewType::ARENA, classOf<ArenaLayer>);
    regiestView(ViewType::TREASURE, classOf<TreasureLayer>);
    regiestView(ViewType::SETTING, classOf<SettingLayer>);
    regiestView(ViewType::RAID, classOf<RaidLayer>);
    regiestView(ViewType::MONTHREWARD, classOf<MonthRewardPanel>);
    regiestView(ViewType::POPULARIZE, classOf<SpreaderPanel>);
    regiestView(ViewType::CLIMB, classOf<ClimbLayer>);
    regiestView(ViewType::RANK, classOf<RankLayer>);
    regiestView(ViewType::CARDUPGRADE, classOf<CardUpgradeLayer>);
}

} // namespace brisko
