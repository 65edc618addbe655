#include "shell/mirror/ClientSocket.h"

#include "framework/log/Logger.h"
#include "framework/mvc/EventBus.h"
#include "model/ApplicationCMD.h"
#include "platform/io/ByteArray.h"
#include "shell/mirror/ReportMessageToZephSocketServer.h"

namespace brisko {
namespace {

void log(const char* line) {
    Logger::getLogger("ClientSocket").debug(line);
}

} // namespace

ClientSocket::ClientSocket() : socket_([] { log("ClientSocket连接成功"); }, [] { log("ClientSocket连接IO异常"); }) {}

void ClientSocket::socketConnet(const QString& host, int port) {
    ip_ = host;
    port_ = port;
    socket_.connect(ip_, port_);
}

void ClientSocket::flushToServer(int commandId, const QString& name, const ByteArray& body) {
    if (!socket_.connected()) {
        log("ClientSocket断开连接重新连接");
        if (!ip_.isNull())
            socket_.connect(ip_, port_);
    }
    try {
        ByteArray frame;
        frame.writeShort(commandId);
        frame.writeUTF(name);
        frame.writeBytes(body.bytes());
        if (socket_.write(frame.bytes()))
            return;
    } catch (const ByteArrayError&) {
        // A name too long for its length is dropped like any other message that cannot be written.
    }
    log("向ClientSocket发送数据异常");
}

ClientSocketManager::ClientSocketManager() {
    EventBus::add(ApplicationCMD::CONNECT_ZEPH_SOCKET_SERVER, &clientSocket, &ClientSocket::socketConnet);
    EventBus::add(ReportMessageToZephSocketServer::SEND_OK_MESSAGE, &clientSocket, &ClientSocket::flushToServer);
}

} // namespace brisko
