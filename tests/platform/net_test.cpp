/*
 * Exercises the HTTP client and the TCP socket against local servers. Each request is answered
 * through a callback that runs from the main loop, so tests send, let the loop settle and then
 * look at the outcome. Some replies are broken on purpose, and a few servers leave requests open,
 * to show which failures are reported, what is never sent twice, and that waiting requests do not
 * block others.
 */
#include "platform/net/HttpClient.h"
#include "platform/net/TcpSocket.h"
#include "platform/time/MainLoop.h"
#include "tests/support/CannedServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

namespace brisko {
namespace {

using test::CannedServer;

// Sends one request and returns its response, checking that it comes exactly once and not before
// send returns. The callback refers to a local vector, so the request has to be finished when
// settle ends; with no response, at(0) throws.
HttpResponse fetch(const HttpRequest& request, const HttpClient::Progress& progress = {}) {
    std::vector<HttpResponse> responses;
    HttpClient::current().send(request, {unowned, [&](const HttpResponse& response) { responses.push_back(response); }},
                               progress);
    EXPECT_TRUE(responses.empty());
    MainLoop::settle();
    EXPECT_EQ(responses.size(), 1u);
    return responses.at(0);
}

TEST(Http, PostsBytesWithHeadersAndKeepsNoCookies) {
    // The explicit length is needed because the body starts with a zero byte, where a plain C
    // string would end.
    const QByteArray body("\0\xFF", 2);
    CannedServer server("HTTP/1.1 200 OK\r\nConnection: close\r\nSet-Cookie: a=b\r\nContent-Length: 4\r\n\r\npong",
                        body);
    const HttpRequest request{server.url(), HttpRequest::Method::Post, body, {{"User-agent", "kivara/*"}}};

    std::pair<qint64, qint64> progress;
    EXPECT_EQ(fetch(request, {unowned, [&](qint64 loaded, qint64 total) { progress = {loaded, total}; }}).body, "pong");
    EXPECT_EQ(progress, (std::pair<qint64, qint64>(4, 4)));
    // The first reply set a cookie. This second request would send it back if cookies were kept,
    // and the search for "cookie" below would find it.
    EXPECT_TRUE(fetch(request).ok());

    EXPECT_TRUE(server.heard.startsWith("POST /a?password=secret "));
    EXPECT_EQ(server.heard.count("kivara/*"), 2);
    EXPECT_FALSE(server.heard.toLower().contains("cookie"));
}

TEST(Http, FailuresCarryNoBodyAndNeverQuoteTheAddress) {
    // The short reply promises 9 bytes and sends 4. The large one has no length header and 101
    // bytes against a limit of 100, so the limit must be applied to what arrives and not to what
    // is announced.
    const std::pair<const char*, QByteArray> replies[] = {
        {"not found", "HTTP/1.1 404 No\r\nContent-Length: 2\r\n\r\nno"},
        {"not modified", "HTTP/1.1 304 Same\r\n\r\n"},
        {"cut short", "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhalf"},
        {"too large", "HTTP/1.1 200 OK\r\n\r\n" + QByteArray(101, 'x')},
        {"redirected to a file", "HTTP/1.1 302 Go\r\nLocation: file:///etc/hostname\r\nContent-Length: 0\r\n\r\n"},
        {"hung up", ""},
    };
    for (const auto& [name, reply] : replies) {
        const CannedServer server(reply);
        const HttpResponse response = fetch({.url = server.url(), .sizeLimit = 100});
        EXPECT_FALSE(response.ok()) << name;
        EXPECT_EQ(response.body, "") << name;
        // The server's address carries "password=secret" in its query, so an error text that
        // quoted the address would show up here.
        EXPECT_FALSE(response.error.contains("secret")) << name;
    }
}

TEST(Http, GivesUpOnSilenceAndOnOtherSchemes) {
    const CannedServer silent("", "never");
    EXPECT_EQ(fetch({.url = silent.url(), .timeoutMs = 50}).error, "The request timed out");
    // Qt's network access can also open file and data addresses, so the client has to turn them
    // down itself.
    for (const char* url : {"file:///etc/hostname", "data:text/plain,x", "/etc/hostname", ""})
        EXPECT_FALSE(fetch({.url = url}).ok()) << url;
}

TEST(Http, APostIsNotRepeatedWhenTheServerHangsUpWithoutAnswering) {
    const CannedServer server("", "buy");
    EXPECT_FALSE(fetch({server.url(), HttpRequest::Method::Post, "buy"}).ok());
    // A post may have taken effect even though no answer came. Sending it again would make "buy"
    // appear twice.
    EXPECT_EQ(server.heard.count("buy"), 1);
}

TEST(Http, ARedirectedPostKeepsItsWholeBody) {
    // Status 307 asks for the same method and body at the new address. The size and the closing
    // "end" make a body that is cut on its second trip noticeable.
    const QByteArray body = QByteArray(60'000, 'x') + "end";
    const CannedServer target("HTTP/1.1 204 Done\r\n\r\n", body);
    const CannedServer first("HTTP/1.1 307 Go\r\nLocation: " + target.url().toUtf8() + "\r\nContent-Length: 0\r\n\r\n",
                             body);
    EXPECT_EQ(fetch({first.url(), HttpRequest::Method::Post, body}).error, "");
}

TEST(Http, APostDoesNotWaitBehindUnansweredOnes) {
    // Seven posts are left without an answer before the eighth, more than the six parallel
    // connections Qt opens to one host by default. With a shared queue the last post would wait
    // behind them and never be answered.
    CannedServer server("HTTP/1.1 204 Done\r\n\r\n", "last");
    for (int unanswered = 0; unanswered < 7; ++unanswered)
        HttpClient::current().send({server.url(), HttpRequest::Method::Post, "early"}, {});

    bool answered = false;
    // Once the last post has its answer, dropping the other connections ends the seven that still
    // wait; otherwise settle would have to sit them out.
    const auto hangUpOnTheRest = [&](const HttpResponse& response) {
        answered = response.ok();
        qDeleteAll(server.findChildren<QTcpSocket*>());
        server.close();
    };
    HttpClient::current().send({server.url(), HttpRequest::Method::Post, "last"}, {unowned, hangUpOnTheRest});
    MainLoop::settle();
    EXPECT_TRUE(answered);
}

// The leak check at the end of the process fails the test if what Qt made for them is not freed.
TEST(Http, RequestsStillInFlightAtTheEndAreFreed) {
    CannedServer silent("", "never");
    HttpClient::current().send({silent.url(), HttpRequest::Method::Post, "held"}, {});
    HttpClient::current().send({.url = silent.url()}, {});
    const QDeadlineTimer patience(5000);
    // Settling is no use here, since no answer will come. The loop is pumped only until the server
    // has seen both requests, for at most five seconds, and the test then ends with them still
    // open.
    while (silent.heard.count("HTTP/1.1") < 2 && !patience.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    EXPECT_EQ(silent.heard.count("HTTP/1.1"), 2);
}

TEST(TcpSocket, WritesOnlyWhileConnectedAndReportsRefusals) {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    const int port = server.serverPort();
    QString events;
    TcpSocket socket({unowned, [&] { events += "connected "; }}, {unowned, [&] { events += "error "; }});

    socket.connect("127.0.0.1", port);
    // connect only starts the attempt. Until the loop has run there is no connection, so the early
    // write is refused and its bytes do not reach the peer.
    EXPECT_FALSE(socket.write("early"));
    MainLoop::settle();
    EXPECT_TRUE(socket.write("hello"));
    ASSERT_TRUE(server.hasPendingConnections() || server.waitForNewConnection(5000));
    QTcpSocket* peer = server.nextPendingConnection();
    ASSERT_TRUE(peer->waitForReadyRead(5000));
    EXPECT_EQ(peer->readAll(), "hello");

    server.close();
    // Nobody listens on the first port any more, and 0 and 70,000 are no ports one can connect to.
    // Each attempt must report exactly one error, even when the number itself is out of range.
    for (const int refused : {port, 0, 70'000}) {
        socket.connect("127.0.0.1", refused);
        MainLoop::settle();
    }
    EXPECT_EQ(events, "connected error error error ");
    EXPECT_FALSE(socket.connected());
}

} // namespace
} // namespace brisko
