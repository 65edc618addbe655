#pragma once

#include "platform/time/Clock.h"
#include "tools/bench/Meter.h"

namespace brisko::sandbox {
class Call;
class Server;
} // namespace brisko::sandbox

namespace brisko::bench {

/// The steps that the tour is made of. Queries are those of tools/drive/Finder.h; a step that cannot be taken throws.
class Player {
public:
    /// Long enough for a screen to be switched to and laid out.
    static constexpr Milliseconds PAUSE = 600;

    Player(Meter& meter, sandbox::Server& server) : meter_(meter), server_(server) {}

    /// Taps a button, times the opening of the screen that it leads to, and examines that.
    void open(const QString& button, const QString& screen);
    /// The same for a screen that a game-master command brings up.
    void openByCommand(const QString& label, const QString& screen);
    /// Times only the opening, of a screen that goes on by itself.
    void enter(const QString& button, const QString& screen);
    void enterByCommand(const QString& label, const QString& screen);
    /// The first time: watches the screen at rest, then has it painted whole at every frame while the wheel scrolls it.
    void examine(const QString& screen);
    void play(const QString& animation, const Meter::Steps& steps) { meter_.play(animation, steps); }

    /// Scrolls it into sight if need be, taps it, and lets `pause` pass.
    static void tap(const QString& button, Milliseconds pause = PAUSE);
    static void wait(Milliseconds duration = PAUSE);
    static void waitFor(const QString& query);
    static bool shows(const QString& query);
    /// The game's time for each frame of dragging the list that is shown up and down, pointer included.
    double timeScrolling();

    /// Runs one of the sandbox's game-master commands.
    void command(const QString& label, const QString& text = {});
    /// The labels of those in a group.
    QStringList commandsOf(const QString& group);
    /// Changes the player's state on the server. The client hears nothing of it.
    void onServer(const std::function<void(sandbox::Call&)>& action);

private:
    int idOfCommand(const QString& label);

    Meter& meter_;
    sandbox::Server& server_;
    QStringList examined_;
};

} // namespace brisko::bench
