/*
 * Keeps at most one outgoing connection and reports its fate through the scheduler. connect()
 * replaces the Connection object, whose open() ties the socket's signals to report(). Nothing is
 * queued for later: write() refuses bytes until the connection stands.
 */
#include "platform/net/TcpSocket.h"

#include "platform/time/Scheduler.h"

#include <QTcpSocket>

#include <optional>

namespace brisko {

namespace {

constexpr qint64 BACKLOG_LIMIT = 4 * 1024 * 1024;
constexpr int HIGHEST_PORT = 0xFFFF;

} // namespace

class TcpSocket::Connection : public QTcpSocket {
public:
    Connection(QString host, int port) : host_(std::move(host)), port_(port) {}
    // Cuts the handlers off first: closing the socket in the base class may still emit signals,
    // and the handlers use members that are gone by then.
    ~Connection() override { disconnect(); }

    void open(const Callback<void()>& onConnected, const Callback<void()>& onError) {
        connect(this, &QTcpSocket::connected, this, [this, onConnected] { report(onConnected); });
        connect(this, &QTcpSocket::errorOccurred, this, [this, onError] { report(onError); });
        // Unread bytes would otherwise pile up in the socket's buffer.
        connect(this, &QTcpSocket::readyRead, this, [this] { skip(bytesAvailable()); });
        if (port_ > 0 && port_ <= HIGHEST_PORT)
            connectToHost(host_, static_cast<quint16>(port_));
        else
            report(onError);
    }

    bool isTrying(const QString& host, int port) const { return attempt_ && host == host_ && port == port_; }

private:
    void report(const Callback<void()>& outcome) {
        Scheduler::post(outcome);
        // From here on isTrying() is false, so another connect() to the same address starts
        // afresh, even while connected.
        attempt_.reset();
    }

    QString host_;
    int port_;
    std::optional<PendingWork> attempt_{std::in_place};
};

TcpSocket::TcpSocket(Callback<void()> onConnected, Callback<void()> onError)
    : onConnected_(std::move(onConnected)), onError_(std::move(onError)) {}

TcpSocket::~TcpSocket() = default;

void TcpSocket::connect(const QString& host, int port) {
    if (connection_ && connection_->isTrying(host, port))
        return;
    connection_ = std::make_unique<Connection>(host, port);
    connection_->open(onConnected_, onError_);
}

bool TcpSocket::connected() const {
    return connection_ && connection_->state() == QTcpSocket::ConnectedState;
}

bool TcpSocket::write(const QByteArray& bytes) {
    // The backlog is measured before these bytes join it, so one write may carry it past the
    // limit.
    if (!connected() || connection_->bytesToWrite() > BACKLOG_LIMIT)
        return false;
    const bool accepted = connection_->write(bytes) == bytes.size();
    connection_->flush();
    return accepted;
}

} // namespace brisko
