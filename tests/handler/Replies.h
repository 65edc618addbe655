#pragma once

#include "framework/mvc/EventBus.h"
#include "handler/Receivers.h"
#include "model/ApplicationCMD.h"
#include "model/locale/LocaleManager.h"
#include "net/AllMessages.h"
#include "net/Codec.h"
#include "platform/io/File.h"
#include "platform/io/Xml.h"
#include "tests/support/HeldHttp.h"

#include <gtest/gtest.h>

namespace brisko::test {

/// Hands reply bodies straight to the client's decoders.
class Replies : public testing::Test {
protected:
    Replies() {
        LocaleManager::setLang(Xml::parse(File::inApplication("update/i18n/zh_CN/lang.xml").read().value()));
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
