#pragma once

#include "platform/core/Callback.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace brisko {

/// A TCP connection that only talks: whatever the peer sends is discarded.
class TcpSocket {
public:
    /// Both are called between frames. `onError` also reports a connection that was lost.
    TcpSocket(Callback<void()> onConnected, Callback<void()> onError);
    ~TcpSocket();

    /// Drops any earlier connection, but lets an attempt at the same address run on.
    void connect(const QString& host, int port);
    bool connected() const;

    /// False, and nothing is sent, when not connected or when the peer has long stopped reading.
    [[nodiscard]] bool write(const QByteArray& bytes);

private:
    class Connection;

    Callback<void()> onConnected_;
    Callback<void()> onError_;
    std::unique_ptr<Connection> connection_;
};

} // namespace brisko
