#include "shell/PanelManager.h"

#include "framework/log/Logger.h"
#include "model/ids/PanelFuncTypes.h"
#include "model/ids/PanelType.h"

#include <set>

namespace brisko {
namespace {

using P = PanelType;

enum class Access { Always, Unlocked };

struct TabGroup {
    int id;
    const PanelManager::Tabs PanelManager::*visibleTabs;
    Access access;
    std::vector<int> allTabs;
};

/// A tab that is visible in two groups belongs to the earlier one.
const std::vector<TabGroup>& tabGroups() {
    static const std::vector<TabGroup> groups{
        {P::GROUP_INTENSIFY,
         &PanelManager::itemPanelGroup,
         Access::Unlocked,
         {P::PANEL_EQUIP, P::PANEL_EQUIP_ENHANCE, P::PANEL_SHOP, P::PANEL_MARKET, P::PANEL_HONORSHOP, P::PANEL_SIEZE,
          P::PANEL_SHIP, P::PANEL_SYNTHETIC}},
        {P::GROUP_TASK,
         &PanelManager::taskPanelGroup,
         Access::Unlocked,
         {P::PANEL_PRIMETASK, P::PANEL_DAILY_TASK, P::PANEL_PRIME_SPECIAL_TASK, P::PANEL_ACTIVITY}},
        {P::GROUP_RELATION,
         &PanelManager::relationPanelGroup,
         Access::Unlocked,
         {P::PANEL_FRIENDLIST, P::PANEL_ADDFRIEND, P::PANEL_APPLYLIST, P::PANEL_ATTENTIONLIST, P::PANEL_WORSHIP}},
        {P::GROUP_TROOPS,
         &PanelManager::troopsPanelGroup,
         Access::Unlocked,
         {P::PANEL_TRAIN, P::PANEL_PET_MANAGE, P::PANEL_ARRANGEMENT, P::PANEL_TECH, P::PANEL_SHIPBUILD,
          P::PANEL_LEARN}},
        {P::GROUP_VIP,
         &PanelManager::vipPanelGroup,
         Access::Unlocked,
         {P::PANEL_RECHARGE, P::PANEL_RECOMMEND, P::PANEL_GIFT_BAG, P::PANEL_MARKET}},
        {P::GROUP_GUILD,
         &PanelManager::guildPanelGroup,
         Access::Unlocked,
         {P::PANEL_GUILD_LIST, P::PANEL_GUILD_MEMBER_LIST, P::PANEL_GUILD_TECH_LIST, P::PANEL_GUILD_INFO,
          P::PANEL_GUILD_APPLICANT_LIST}},
        {P::GROUP_LEARN,
         &PanelManager::learnPanelGroup,
         Access::Unlocked,
         {P::PANEL_LEARN_SKILL, P::PANEL_LEARN_SKILL_Matrix, P::PANEL_LEARN_SOLDIER, P::PANEL_LEARN_SOLDIER_Matrix}},
        {P::GROUP_PLAYER,
         &PanelManager::playerPanelGroup,
         Access::Unlocked,
         {P::PANEL_LEVY, P::PANEL_SLAVE, P::PANEL_TRADE, P::PANEL_RANK, P::PANEL_BAZAAR, P::PANEL_TOUR_GUIDE}},
        {P::GROUP_TOUR, &PanelManager::tourPanelGroup, Access::Always, {}},
        {P::GROUP_SMELT, &PanelManager::smeltPanelGroup, Access::Always, {P::PANEL_SMELT}},
        {P::GROUP_LIVENESS, &PanelManager::livenessGroup, Access::Always, {P::PANEL_LIVENESS}},
        {P::GROUP_TREASUREMAP,
         &PanelManager::treasuremapPanelGroup,
         Access::Unlocked,
         {P::PANEL_TREASUREMAP_MAKE, P::PANEL_TREASUREMAP_BOX, P::PANEL_TREASUREMAP_MUSEUM, P::PANEL_TREASUREMAP_TRADE,
          P::PANEL_TREASUREMAP_INFO}},
        {P::GROUP_RANK,
         &PanelManager::rankPanelGroup,
         Access::Always,
         {P::PANEL_DEVELOPMENT_RANK, P::PANEL_PRESTIGE_RANK, P::PANEL_ROLE_RANK, P::PANEL_ARENA_RANK,
          P::PANEL_WEEK_RANK}},
        {P::GROUP_SOUL,
         &PanelManager::soulPanelGroup,
         Access::Unlocked,
         {P::PANEL_SOUL_ARRANGE, P::PANEL_SOUL_SYN, P::PANEL_METAIL_SYN, P::PANEL_SOUL_GET}},
        {P::GROUP_POPLARIZE,
         &PanelManager::popularizePanelGroup,
         Access::Always,
         {P::PANEL_SPREADER_REWARD, P::DO_SPREADER, P::SPREADER_LIST_PANEL}},
    };
    return groups;
}

std::set<int> panelsUnlockedBy(const std::vector<int>& functionIds) {
    static const std::map<int, std::vector<int>> panelsByFunction{
        {HumanFuncType::HUMAN_HIRE_PET, {P::PANEL_PET_MANAGE}},
        {HumanFuncType::HUMAN_EQUIP, {P::PANEL_EQUIP, P::PANEL_SHIP, P::PANEL_SYNTHETIC}},
        {HumanFuncType::HUMAN_ARRAY, {P::PANEL_ARRANGEMENT}},
        {HumanFuncType::HUMAN_MAIN_QUEST, {P::PANEL_PRIMETASK}},
        {HumanFuncType::HUMAN_DAILY_QUEST, {P::PANEL_DAILY_TASK}},
        {HumanFuncType::HUMAN_ACTIVITY, {P::PANEL_ACTIVITY}},
        {HumanFuncType::HUMAN_TOUR_GUIDE, {P::PANEL_TOUR_GUIDE}},
        {HumanFuncType::HUMAN_SPECIAL_QUEST, {P::PANEL_PRIME_SPECIAL_TASK}},
        {HumanFuncType::HUMAN_RELATION,
         {P::PANEL_FRIENDLIST, P::PANEL_ADDFRIEND, P::PANEL_APPLYLIST, P::PANEL_ATTENTIONLIST}},
        {BuildingFuncType::MAIN_CITY_LEVY, {P::PANEL_LEVY}},
        {BuildingFuncType::MAIN_CITY_OFFICE, {P::PANEL_RANK}},
        {BuildingFuncType::MAIN_CITY_CHILD, {P::PANEL_SLAVE}},
        {BuildingFuncType::MARKET_BUY_FOOD, {P::PANEL_BAZAAR}},
        {BuildingFuncType::SHOP_ITEM_LIST, {P::PANEL_SHOP, P::PANEL_MARKET}},
        {BuildingFuncType::SHOP_STRENGTHEN, {P::PANEL_EQUIP_ENHANCE}},
        {BuildingFuncType::SHOP_DELEGATE, {P::PANEL_SIEZE}},
        {BuildingFuncType::PARADE_TRAINING, {P::PANEL_TRAIN}},
        {BuildingFuncType::PARADE_LEARNING, {P::PANEL_LEARN, P::PANEL_LEARN_SKILL, P::PANEL_LEARN_SOLDIER}},
        {BuildingFuncType::PARADE_SKILL_MATRIX, {P::PANEL_LEARN_SKILL_Matrix}},
        {BuildingFuncType::PARADE_SOLDIER_MATRIX, {P::PANEL_LEARN_SOLDIER_Matrix}},
        {BuildingFuncType::TECH_TECH_LIST, {P::PANEL_TECH}},
        {BuildingFuncType::TECH_SHIP_BUILDING, {P::PANEL_SHIPBUILD}},
        {BuildingFuncType::POSEIDON_WORSHIP, {P::PANEL_WORSHIP}},
        {BuildingFuncType::SOUL_ARRANGE,
         {P::PANEL_SOUL_ARRANGE, P::PANEL_METAIL_SYN, P::PANEL_SOUL_SYN, P::PANEL_SOUL_GET}},
        {RelationFunType::RELATION_MAPCOLLECT,
         {P::PANEL_TREASUREMAP_MAKE, P::PANEL_TREASUREMAP_BOX, P::PANEL_TREASUREMAP_MUSEUM, P::PANEL_TREASUREMAP_TRADE,
          P::PANEL_TREASUREMAP_INFO}},
    };
    std::set<int> panels{P::PANEL_LIVENESS, P::PANEL_RECOMMEND, P::PANEL_RECHARGE, P::PANEL_GIFT_BAG};
    for (const int function : functionIds)
        if (const auto found = panelsByFunction.find(function); found != panelsByFunction.end())
            panels.insert(found->second.begin(), found->second.end());
    return panels;
}

void logPanel(int id) {
    Logger::getLogger("PlayerHandler").info(id);
}

} // namespace

PanelManager::PanelManager() {
    for (const TabGroup& group : tabGroups())
        if (group.access == Access::Always)
            (this->*group.visibleTabs)->addAll(group.allTabs);
}

IPanel* PanelManager::getPanelByID(int id, bool create) {
    return dynamic_cast<IPanel*>(registry_.get(id, create));
}

int PanelManager::groupOf(int id) const {
    for (const TabGroup& group : tabGroups())
        if ((this->*group.visibleTabs)->contains(id))
            return group.id;
    return id;
}

bool PanelManager::isOpen(int id) {
    const IPanel* panel = getPanelByID(groupOf(id));
    return panel && panel->isOpen();
}

void PanelManager::showPanel(int id, IPanel::Arguments arguments) {
    if (id < 0)
        return;
    logPanel(id);
    const int group = groupOf(id);
    IPanel* panel = getPanelByID(group, true);
    if (!panel)
        throw std::logic_error("unKnow panel id while excuting show panel:: " + std::to_string(id));
    if (group != id)
        arguments.insert(arguments.begin(), id);
    panel->show(arguments);

    if (const auto previous = std::exchange(shownGroup_, group); previous && previous != group)
        hidePanel(*previous);
}

void PanelManager::hidePanel(int id) {
    if (isOpen(id))
        getPanelByID(groupOf(id))->hide();
}

void PanelManager::togglePanel(int id) {
    if (isOpen(id))
        hidePanel(id);
    else
        showPanel(id);
    logPanel(id);
}

void PanelManager::closeAllPanel() {
    for (const int id : registry_.ids())
        if (IPanel* panel = getPanelByID(id); panel && panel->isOpen())
            panel->hide();
}

void PanelManager::resetVisiblePanel(const std::vector<int>& functionIds) {
    const std::set<int> unlocked = panelsUnlockedBy(functionIds);
    for (const TabGroup& group : tabGroups()) {
        if (group.access == Access::Always)
            continue;
        std::vector<int> tabs = group.allTabs;
        std::erase_if(tabs, [&unlocked](int tab) { return !unlocked.contains(tab); });
        (this->*group.visibleTabs)->setSource(tabs);
    }
}

} // namespace brisko
