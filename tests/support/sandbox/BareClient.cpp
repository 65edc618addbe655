/*
 * Speaks the sandbox's binary protocol over plain HTTP. A send() encodes one message, exchange()
 * wraps it with the player and key and splits the answer into frames, and ids() and reply() read
 * those frames until the next exchange replaces them. Requests block the caller by running the
 * main loop until it settles.
 */
#include "tests/support/sandbox/BareClient.h"

#include "net/PlayerMessages.h"
#include "platform/time/MainLoop.h"
#include "tests/support/sandbox/TestSandbox.h"

#include <gtest/gtest.h>

namespace brisko::test {

namespace {

using sandbox::frameHeadLength;

HttpResponse fetch(const HttpRequest& request) {
    const Object waiting;
    // This error remains if the loop settles before an answer has come.
    HttpResponse result{.error = "no answer"};
    HttpClient::current().send(request, {&waiting, [&](const HttpResponse& response) { result = response; }});
    MainLoop::settle();
    return result;
}

} // namespace

BareClient::BareClient(const TestSandbox& sandbox) : host_(sandbox.host()) {}

void BareClient::signIn(const QString& account) {
    send(CG_PUBLIC_PLAYER_LOGIN, account, TestSandbox::password, "", "", "", "", "");
    // The sandbox must answer a login with the key frame first; exchange() has by then stored its
    // values for later requests.
    EXPECT_EQ(ids().at(0), GC_USER_UNIQUEKEY.id);
}

std::vector<int> BareClient::ids() const {
    std::vector<int> all;
    for (const auto& [id, body] : frames_)
        all.push_back(id);
    return all;
}

HttpResponse BareClient::get(const QString& path) const {
    return fetch({.url = host_ + path});
}

HttpResponse BareClient::post(const QString& path, const QByteArray& body) const {
    return fetch({host_ + path, HttpRequest::Method::Post, body, {{"Content-Type", "application/octet-stream"}}});
}

void BareClient::exchange(int id, const QByteArray& body) {
    ByteArray request;
    request.writeUTF(player);
    request.writeUTF(key);
    // The length on the wire counts the frame's head as well as its body, hence the subtraction
    // when the reply is read.
    request.writeShort(static_cast<int>(body.size()) + frameHeadLength);
    request.writeShort(id);
    request.writeBytes(body);
    const HttpResponse response = post(sandbox::Server::gamePath, request.bytes());
    EXPECT_EQ(response.error, "");

    frames_.clear();
    for (ByteArray input(response.body); input.bytesAvailable() > 0;) {
        const int length = input.readShort();
        const int replyId = input.readShort();
        frames_.emplace_back(replyId, input.readBytes(length - frameHeadLength));
        // The frame was stored just above, so reply() can already find it. From here on, requests
        // carry the new player and key.
        if (replyId == GC_USER_UNIQUEKEY.id)
            std::tie(player, key) = reply(GC_USER_UNIQUEKEY);
    }
}

QByteArray BareClient::bodyOf(int id) const {
    for (const auto& [frameId, body] : frames_) {
        if (frameId == id)
            return body;
    }
    throw std::out_of_range("the reply has no " + std::string(MessageType::nameOf(id)));
}

} // namespace brisko::test
