#pragma once

#include "sandbox/base/Call.h"
#include "sandbox/base/Server.h"

#include <QTemporaryDir>

namespace brisko::test {

/// A sandbox in the test's own process, on a free port, with no accounts and a stopped clock. It
/// makes itself the descriptor's operator host, so make it after any TemporaryDevice. An exception
/// in one of its handlers fails the test.
class TestSandbox {
public:
    /// What addPlayer() gives every account.
    static constexpr auto password = "anchors-aweigh";

    explicit TestSandbox(const sandbox::Switches& switches = {});
    ~TestSandbox();

    QString host() const { return server_->host(); }
    QString gameUrl() const { return host() + sandbox::Server::gamePath; }
    QString dataFolder() const { return data_.path(); }

    /// Registers an account, with a role unless `roleName` is empty.
    void addPlayer(const QString& account, const QString& roleName);
    /// Reads or changes a player's state. The client hears nothing of it.
    void asPlayer(const QString& account, const std::function<void(sandbox::Call&)>& action);
    /// Reads or changes switches, routes and shared state.
    void edit(const std::function<void(sandbox::World&)>& action);
    /// Stops the server and starts another on the same port and data, with the same switches.
    void restart();

    /// Answers a message with `handler` in place of the features. It runs on the sandbox's thread.
    template <class... Wires, class Handler>
    void replace(const Request<void(Wires...)>& message, Handler handler) {
        edit([&](sandbox::World& world) {
            world.routes.messages.erase(message.id);
            world.routes.on(message, handler);
        });
    }

    /// The values of each message of that kind that has arrived, oldest first.
    template <class... Wires>
    auto received(const Request<void(Wires...)>& message) {
        std::vector<std::tuple<Value<Wires>...>> all;
        for (const sandbox::RequestFrame& frame : journal().messages) {
            if (frame.id == message.id)
                all.push_back(decodeBody(message, frame.body));
        }
        return all;
    }
    /// Every path asked for and every message received, in order.
    sandbox::Server::Journal journal();
    /// Forgets the paths and messages so far.
    void clearJournal();

private:
    void start(int port, const sandbox::Switches& switches);
    void stop();

    QTemporaryDir data_;
    std::unique_ptr<sandbox::Server> server_;
};

} // namespace brisko::test
