#pragma once

#include "components/popUps/IPanel.h"
#include "framework/core/ArrayList.h"
#include "platform/core/Singleton.h"
#include "shell/LazyRegistry.h"

namespace brisko {

/// The registry of pop-up panels, by `PanelType`. A group is one panel with several tabs, each with an id of its own;
/// at most one group is open at a time.
class PanelManager : public Singleton<PanelManager> {
public:
    using Tabs = Ref<ArrayList<int>>;

    PanelManager();

    void regiestPanel(int id, const LazyRegistry::Entry& entry) { registry_.set(id, entry); }
    /// Null for an unknown id and, without `create`, for a panel that has not been made.
    IPanel* getPanelByID(int id, bool create = false);

    bool isOpen(int id);
    /// Opens the id's group on that tab. A negative id is ignored; one without a panel throws.
    void showPanel(int id, IPanel::Arguments arguments = {});
    void hidePanel(int id);
    void togglePanel(int id);
    void closeAllPanel();

    /// Narrows the groups' visible tabs to those that the given functions unlock.
    void resetVisiblePanel(const std::vector<int>& functionIds);

    // The visible tabs of each group, for tab bars to show.
    const Tabs taskPanelGroup = make<ArrayList<int>>();
    const Tabs vipPanelGroup = make<ArrayList<int>>();
    const Tabs guildPanelGroup = make<ArrayList<int>>();
    const Tabs learnPanelGroup = make<ArrayList<int>>();
    const Tabs playerPanelGroup = make<ArrayList<int>>();
    const Tabs troopsPanelGroup = make<ArrayList<int>>();
    const Tabs itemPanelGroup = make<ArrayList<int>>();
    const Tabs tourPanelGroup = make<ArrayList<int>>();
    const Tabs smeltPanelGroup = make<ArrayList<int>>();
    const Tabs livenessGroup = make<ArrayList<int>>();
    const Tabs relationPanelGroup = make<ArrayList<int>>();
    const Tabs treasuremapPanelGroup = make<ArrayList<int>>();
    const Tabs rankPanelGroup = make<ArrayList<int>>();
    const Tabs soulPanelGroup = make<ArrayList<int>>();
    const Tabs popularizePanelGroup = make<ArrayList<int>>();

private:
    /// The first group that has the id among its visible tabs; otherwise the id itself.
    int groupOf(int id) const;

    LazyRegistry registry_;
    std::optional<int> shownGroup_;
};

} // namespace brisko
