#pragma once

#include "sandbox/base/Web.h"

#include <functional>
#include <memory>
#include <thread>

namespace httplib {
class Server;
}

namespace brisko::sandbox {

/// Hands every GET and POST on a port of 127.0.0.1 to one function, from several threads.
class Listener {
public:
    /// Port 0 takes any free one. Throws when the port cannot be had.
    Listener(int port, std::function<WebReply(const WebRequest&)> respond);
    ~Listener();

    /// "http://127.0.0.1:<port>"
    const QString& host() const { return host_; }

private:
    std::unique_ptr<httplib::Server> http_;
    QString host_;
    std::thread thread_;
};

} // namespace brisko::sandbox
