#pragma once

#include "platform/core/Singleton.h"
#include "platform/net/TcpSocket.h"

namespace brisko {

class ByteArray;

/// Writes mirrored messages to a developer's machine: the id, the name and the body, with no length between frames.
class ClientSocket : public Object {
public:
    ClientSocket();

    void socketConnet(const QString& host, int port);
    /// Without a connection the message is dropped, and a new attempt starts.
    void flushToServer(int commandId, const QString& name, const ByteArray& body);

private:
    TcpSocket socket_;
    QString ip_;
    int port_ = 0;
};

/// Ties the bus to the one connection.
class ClientSocketManager : public Singleton<ClientSocketManager> {
public:
    ClientSocketManager();

    ClientSocket clientSocket;
};

} // namespace brisko
