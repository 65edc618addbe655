#pragma once

#include "sandbox/base/GameRequest.h"
#include "sandbox/base/Web.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <mutex>

namespace brisko::sandbox {

class Listener;

/// Stands in for the operator's web host and the game server, on 127.0.0.1 only. It serves, on
/// threads of its own, from its construction to its destruction.
class Server {
public:
    static constexpr auto gamePath = "/game";
    /// Where clients under store review are sent. It is the same world.
    static constexpr auto reviewGamePath = "/review/game";

    struct Options {
        /// 0 takes any free port.
        int port = 0;
        QString dataFolder;
        QString filesFolder;
        /// Keep a Journal.
        bool record = false;
    };

    /// What has happened, for tests.
    struct Journal {
        QStringList paths;
        std::vector<RequestFrame> messages;
        /// Exceptions of the sandbox's own handlers.
        QStringList faults;
    };

    /// Throws when the port is taken or the saved state cannot be read.
    explicit Server(const Options& options);
    ~Server();

    /// "http://127.0.0.1:<port>"
    QString host() const;

    /// Runs `action` between two requests.
    void access(const std::function<void(World&, Journal&)>& action);

private:
    WebReply respond(const WebRequest& request);
    WebReply route(const WebRequest& request);
    WebReply play(const QByteArray& body);

    std::mutex mutex_;
    std::unique_ptr<World> world_;
    bool record_;
    Journal journal_;
    std::unique_ptr<Listener> listener_;
};

} // namespace brisko::sandbox
