#pragma once

#include "sandbox/base/Role.h"
#include "sandbox/base/World.h"

namespace brisko::sandbox {

/// One request to the game server: who is asking, and the reply so far.
class Call {
public:
    explicit Call(World& inWorld) : world(inWorld) {}

    /// Adds a frame to the reply, after the news of any figures of the role that have changed.
    template <class... Wires>
    void send(const Reply<void(Wires...)>& message, const Value<Wires>&... values) {
        sendChangedFigures();
        append(message.id, encodeBody(message, values...));
    }
    /// Flashes a line of text on the player's screen.
    void tip(const QString& text);
    /// Sends the role whole.
    void sendUserInfo();

    /// The player's section of that type (see StateFile). If it has a `void start(Call&)`, that
    /// runs once, when the player first needs the section.
    template <class State>
    State& state() {
        StateFile& file = playerFile();
        [[maybe_unused]] const bool isNew = !file.has<State>();
        State& state = file.get<State>();
        if constexpr (requires { state.start(*this); }) {
            if (isNew)
                state.start(*this);
        }
        return state;
    }
    Role& role();
    const Table& table(const QString& name) { return world.table(name); }

    /// 0 without a session.
    int playerId() const { return playerId_; }
    /// The role's id as the client knows it.
    Long userId() const { return Long::fromValue(static_cast<std::uint64_t>(playerId_)); }

    /// Takes up the session that a request's header names, if there is one.
    void resumeSession(const QString& player, const QString& key);
    /// Acts for that player from here on, and gives the client the header of its later requests.
    void beginSession(int playerId);
    /// The client's next request is told that its login is no longer valid.
    void endSession();
    /// Acts for that player from here on, without a word to any client.
    void actFor(int playerId);

    /// The frames, back to back.
    QByteArray finish();

    World& world;

private:
    using Figures = std::map<int, int>;

    StateFile& playerFile();
    Figures figures();
    void sendChangedFigures();
    void append(int id, const QByteArray& body);

    int playerId_ = 0;
    Figures told_;
    ByteArray reply_;
};

} // namespace brisko::sandbox
