/*
 * Listens on a free local port and answers with fixed bytes, keeping all that it was sent.
 */
#pragma once

#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

namespace brisko::test {

/// Gives the same bytes to everyone whose request ends with `ending`, then hangs up.
class CannedServer : public QTcpServer {
public:
    explicit CannedServer(const QByteArray& reply, const QByteArray& ending = "\r\n\r\n") {
        EXPECT_TRUE(listen(QHostAddress::LocalHost));
        connect(this, &QTcpServer::newConnection, [=, this] {
            QTcpSocket* peer = nextPendingConnection();
            connect(peer, &QTcpSocket::readyRead, [=, this] {
                // A request may come in pieces, so the ending is looked for in all that was heard.
                // Hanging up waits until the reply has been written out.
                if ((heard += peer->readAll()).endsWith(ending)) {
                    peer->write(reply);
                    peer->disconnectFromHost();
                }
            });
        });
    }

    QString url() const { return "http://127.0.0.1:" + QString::number(serverPort()) + "/a?password=secret"; }

    QByteArray heard;
};

} // namespace brisko::test
