#include "sandbox/base/Listener.h"

#include <httplib.h>

namespace brisko::sandbox {

namespace {

constexpr auto loopback = "127.0.0.1";
constexpr std::size_t longestRequest = 1024 * 1024;
/// How long a connection may stay silent, before its request or while its reply is read. A client that the machine
/// holds up for longer loses a request that was never read, since it cannot know that it may send it again; tests on
/// the manual clock wait a minute for work in flight, so the server waits as long.
constexpr int patienceSeconds = 60;

WebRequest toWebRequest(const httplib::Request& request) {
    WebRequest result{.path = QString::fromStdString(request.path), .body = QByteArray::fromStdString(request.body)};
    for (const auto& [name, value] : request.params)
        result.query[QString::fromStdString(name)] = QString::fromStdString(value);
    return result;
}

/// The library's default would let a second sandbox share the port without a word.
void allowQuickRestartOnly(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

} // namespace

Listener::Listener(int port, std::function<WebReply(const WebRequest&)> respond)
    : http_(std::make_unique<httplib::Server>()) {
    const auto handler = [respond](const httplib::Request& request, httplib::Response& response) {
        const WebReply reply = respond(toWebRequest(request));
        response.status = reply.status;
        if (!reply.location.isEmpty())
            response.set_header("Location", reply.location.toStdString());
        response.set_content(reply.body.toStdString(), reply.contentType);
    };
    http_->Get(".*", handler).Post(".*", handler);
    const auto listening = std::make_shared<socket_t>();
    http_->set_socket_options([listening](socket_t socket) { allowQuickRestartOnly(*listening = socket); });
    http_->set_tcp_nodelay(true).set_payload_max_length(longestRequest);
    // One request to a connection: one kept open while idle would hold on to a worker, and hold up the shutdown.
    http_->set_keep_alive_max_count(1).set_keep_alive_timeout(patienceSeconds);
    http_->set_read_timeout(patienceSeconds).set_write_timeout(patienceSeconds);

    const int bound = port == 0 ? http_->bind_to_any_port(loopback) : (http_->bind_to_port(loopback, port) ? port : -1);
    if (bound < 0)
        throw std::runtime_error("cannot listen on port " + std::to_string(port) + ": it is taken, or not allowed");
    // The library queues five connections, fewer than a screen full of pictures opens at once.
    listen(*listening, SOMAXCONN);
    host_ = QString("http://%1:%2").arg(loopback).arg(bound);

    thread_ = std::thread([http = http_.get()] { http->listen_after_bind(); });
    // Until then, stop() would be ignored.
    while (!http_->is_running())
        std::this_thread::yield();
}

Listener::~Listener() {
    http_->stop();
    thread_.join();
}

} // namespace brisko::sandbox
