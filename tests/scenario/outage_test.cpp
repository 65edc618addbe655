/*
 * Puts a server that breaks off its answers in place of the real one, and checks that using an
 * item then neither changes the bag shown nor leaves the screen. Once the real server is back, the
 * same tap must work again.
 */
#include "framework/net/HTTPService.h"
#include "net/PlayerMessages.h"
#include "tests/scenario/Scenario.h"
#include "tests/support/CannedServer.h"

namespace brisko::test {
namespace {

using Outage = Scenario;

TEST_F(Outage, AServerThatStopsInMidRequestChangesNothingAndThePlayGoesOnAfterIt) {
    asPlayer([](sandbox::Call& call) { call.role().vim -= 1; });
    enterWorld();
    tap("背包");
    const QString stock = textOf("itemList");

    // The frame that does arrive would end the session.
    ByteArray frame;
    frame.writeShort(HTTPService::HEADER_LENGTH);
    frame.writeShort(GC_LOGIN_INVALID.id);
    // The answer ends before its first byte, inside the headers, short of its announced length,
    // and inside a chunk. In the last two the frame itself is whole, so it must be dropped because
    // the response is not.
    for (const QByteArray& lastWords : {QByteArray(), QByteArray("HTTP/1.1 200 OK\r\nContent-Le"),
                                        "HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\n" + frame.bytes(),
                                        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n9\r\n" + frame.bytes()}) {
        const CannedServer stopping(lastWords, "");
        HTTPService::getInstance().setURI(stopping.url());
        tap("BagItemRender#0 > itemUse", 5500);
        // Proves that the request did reach the server, so the unchanged stock is not due to a tap
        // that missed.
        EXPECT_FALSE(stopping.heard.isEmpty());
        EXPECT_FALSE(shows("BusyIndicator"));
        ASSERT_TRUE(shows("itemList")) << lastWords.toStdString();
        EXPECT_EQ(textOf("itemList"), stock);
    }

    server.restart();
    HTTPService::getInstance().setURI(server.gameUrl());
    tap("BagItemRender#0 > itemUse");
    EXPECT_NE(textOf("itemList"), stock);
}

} // namespace
} // namespace brisko::test
