/*
 * Feeds one reply of several frames through the controller and the event bus, and checks which
 * names reach a listener.
 */
#include "app/LoginMessageController.h"
#include "framework/mvc/EventBus.h"
#include "model/ApplicationCMD.h"
#include "net/PlayerMessages.h"
#include "tests/support/HeldHttp.h"

#include <gtest/gtest.h>

namespace brisko {
namespace {

TEST(LoginMessageController, RoutesEachFrameOnceEvenAfterAMalformedOne) {
    // Initialising twice must not register the handlers twice, or each name would arrive doubled.
    LoginMessageController().initialized();
    LoginMessageController().initialized();
    QStringList names;
    EventBus::add(ApplicationCMD::GC_RANDOM_NAME, {unowned, [&](const QString& name) { names << name; }});

    test::HeldHttp http;
    PlayerCGMessage::CG_RANDOM_NAME();
    // Three frames of seven bytes each; the middle one is dropped without losing the one after it.
    http.answer(0, QByteArray::fromHex("0007 035a 000161   0007 035a 000562   0007 035a 000163"));
    EXPECT_EQ(names, QStringList({"a", "c"}));
}

} // namespace
} // namespace brisko
