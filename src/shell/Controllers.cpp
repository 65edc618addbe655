/*
 * Holds the small commands that answer application notices, and the controller that binds them to
 * their bus keys. Panel registration is just passed on to the PanelManager.
 */
#include "shell/Controllers.h"

#include "model/ApplicationCMD.h"
#include "model/ids/PanelType.h"
#include "net/PlayerMessages.h"
#include "shell/PanelManager.h"

namespace brisko {

void TeamwarStartedCommand::execute(const Notice&) {
    PanelManager& panels = PanelManager::getInstance();
    // The panel may not exist yet, so it is tested for null before it is asked whether it is open.
    if (const IPanel* team = panels.getPanelByID(PanelType::PANEL_TEAM); team && team->isOpen())
        panels.hidePanel(PanelType::PANEL_TEAM);
}

void GameworldInitializedCommand::execute(const Notice&) {
    PlayerCGMessage::CG_ENTER_SCENE();
}

void CommandController::initController() {
    regiestCommand<TeamwarStartedCommand>(ApplicationCMD::TEAM_WAR);
    regiestCommand<GameworldInitializedCommand>(ApplicationCMD::GAMEWORLD_INITIALIZED);
}

void PanelController::regiestPanel(int panelId, const LazyRegistry::Entry& entry) {
    PanelManager::getInstance().regiestPanel(panelId, entry);
}

} // namespace brisko
