#pragma once

#include "app/Client.h"
#include "framework/mvc/EventBus.h"
#include "handler/Receivers.h"
#include "model/ApplicationCMD.h"
#include "model/locale/LocaleManager.h"
#include "net/AllMessages.h"
#include "net/Codec.h"
#include "platform/time/MainLoop.h"
#include "tests/support/HeldHttp.h"
#include "tests/support/sandbox/TestSandbox.h"

#include <gtest/gtest.h>

namespace brisko::test {

/// Hands reply bodies straight to the client's decoders.
class Replies : public testing::Test {
    /// Reactions lead into scenes and screens, so the client has loaded before any request is held.
    struct LoadedClient {
        LoadedClient() {
            startClient();
            MainLoop::advance(100);
        }
    };

    TestSandbox operator_;
    LoadedClient client_;

protected:
    Replies() {
        for (const auto& receiver : makeReceivers())
            decoders.insert(receiver->getObservers().begin(), receiver->getObservers().end());
    }

    void receiveBytes(int id, const QByteArray& bytes) {
        ByteArray body(bytes);
        decoders.at(id)(body);
    }

    template <class... Wires>
    void receive(const Message<Wires...>& reply, const Value<Wires>&... values) {
        receiveBytes(reply.id, encodeBody(reply, values...));
    }

    /// Collects the arguments of everything published under the key from now on.
    template <class... Args>
    const std::vector<std::tuple<Args...>>& hear(const BusKey<Args...>& key) {
        const auto heard = std::make_shared<std::vector<std::tuple<Args...>>>();
        EventBus::add(key, {unowned, [heard](const Args&... arguments) { heard->emplace_back(arguments...); }});
        return *heard;
    }

    AbstractMessageReceiver::Observers decoders;
    HeldHttp http;
};

} // namespace brisko::test
