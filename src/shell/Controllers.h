#pragma once

#include "framework/mvc/Controller.h"
#include "framework/mvc/EventBus.h"
#include "framework/mvc/ICommand.h"
#include "shell/LazyRegistry.h"

namespace brisko {

// The set-up that the game-world scene runs once it is built.

/// Closes the team panel when a team battle begins.
class TeamwarStartedCommand : public SimpleCommand {
public:
    void execute(const Notice&) override;
};

/// Asks the server to let the player into the world.
class GameworldInitializedCommand : public SimpleCommand {
public:
    void execute(const Notice&) override;
};

/// Binds the application's commands to their bus keys.
class CommandController : public Controller {
public:
    template <class Command>
    static void regiestCommand(BusAction key) {
        EventBus::addCommand<Command>(key);
    }

protected:
    void initController() override;
};

/// Where panels would be registered. The game has none at present.
class PanelController : public Controller {
public:
    static void regiestPanel(int panelId, const LazyRegistry::Entry& entry);
};

/// The routes of the sign-in serve the whole run, so the game world has none to add.
class GameMessageController : public Controller {};

} // namespace brisko
