/*
 * Answers web requests one at a time: respond holds the mutex from start to end, and access takes
 * the same one, so the world and the journal need no locks of their own. route picks the source of
 * the answer, and play decodes and answers the bodies sent to the game paths. Exceptions become
 * error replies here.
 */
#include "sandbox/base/Server.h"

#include "platform/io/Zlib.h"
#include "sandbox/base/Listener.h"
#include "sandbox/base/World.h"

#include <cstdio>

namespace brisko::sandbox {

Server::Server(const Options& options)
    : world_(std::make_unique<World>(options.dataFolder, options.filesFolder)), record_(options.record) {
    // A first request waits until the world knows its address.
    const std::lock_guard lock(mutex_);
    // Port 0 is settled only when the listener opens, so the address can be asked for only after
    // this.
    listener_ =
        std::make_unique<Listener>(options.port, [this](const WebRequest& request) { return respond(request); });
    world_->host = host();
}

// The unique_ptr members need World and Listener to be complete types here. The listener is
// declared last and so goes first, while the world and mutex that its callback uses still exist.
Server::~Server() = default;

QString Server::host() const {
    return listener_->host();
}

void Server::access(const std::function<void(World&, Journal&)>& action) {
    const std::lock_guard lock(mutex_);
    action(*world_, journal_);
}

WebReply Server::respond(const WebRequest& request) {
    const std::lock_guard lock(mutex_);
    if (record_)
        journal_.paths << request.path;
    try {
        const WebReply reply = route(request);
        // A write error lands in the handlers below, so the client gets status 500 instead of a
        // reply whose changes were not stored.
        world_->save();
        return reply;
    } catch (const BadRequest& error) {
        std::fprintf(stderr, "brisko-sandbox: bad request: %s\n", error.what());
        return WebReply::error(400, error.what());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "brisko-sandbox: %s\n", error.what());
        if (record_)
            journal_.faults << error.what();
        return WebReply::error(500, error.what());
    }
}

WebReply Server::route(const WebRequest& request) {
    const Switches& switches = world_->switches;
    // Checked before everything else, so a test can also fail or replace the game paths. A path in
    // both sets fails.
    if (switches.failingPaths.contains(request.path))
        return WebReply::error(503, "switched off");
    if (switches.replacedPaths.contains(request.path))
        return {switches.replacedPaths.at(request.path)};
    if (request.path == gamePath || request.path == reviewGamePath)
        return play(request.body);
    // A registered page hides a file of the web root with the same path.
    if (world_->routes.pages.contains(request.path))
        return world_->routes.pages.at(request.path)(*world_, request);
    return world_->staticFile(request.path);
}

WebReply Server::play(const QByteArray& body) {
    // Read once, so the reply is packed the same way as the request even if a handler flips the
    // switch.
    const bool compress = world_->switches.compress;
    const GameRequest request = GameRequest::parse(body, compress);
    if (record_)
        journal_.messages.insert(journal_.messages.end(), request.frames.begin(), request.frames.end());
    const QByteArray frames = request.answer(*world_);
    return {compress ? Zlib::compress(frames) : frames, "application/octet-stream"};
}

} // namespace brisko::sandbox
