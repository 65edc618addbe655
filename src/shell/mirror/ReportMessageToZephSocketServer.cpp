#include "shell/mirror/ReportMessageToZephSocketServer.h"

#include "framework/log/Logger.h"
#include "framework/mvc/EventBus.h"
#include "model/ApplicationCMD.h"
#include "model/config/IOSGameConfig.h"
#include "net/MessageType.h"
#include "platform/io/ByteArray.h"
#include "shell/mirror/ClientSocket.h"

namespace brisko {
namespace {

constexpr int MAX_PORT = 65535;

/// Where a body holds a password: after so many plain bytes and so many texts.
struct PasswordPlace {
    int commandId;
    int bytesBefore;
    int textsBefore;
};

constexpr PasswordPlace PASSWORD_PLACES[] = {
    {MessageType::CG_PUBLIC_PLAYER_LOGIN, 0, 1},   {MessageType::CG_CHANGE_PLAYER_LOGIN, 0, 1},
    {MessageType::CG_QUICKER_CREATE, 0, 3},        {MessageType::CG_QUICKER_BAND, 0, 3},
    {MessageType::GC_QUICKER_CREATE_RESULT, 0, 1}, {MessageType::GC_GET_UNUSED_QUICKER_RESULT, 1, 1},
};

/// The password becomes an empty text, so the body keeps its layout. Of one that is cut short, nothing is copied.
ByteArray withoutPassword(int commandId, const ByteArray& body) {
    const auto* place = std::ranges::find(PASSWORD_PLACES, commandId, &PasswordPlace::commandId);
    if (place == std::end(PASSWORD_PLACES))
        return body;
    try {
        ByteArray in(body.bytes());
        ByteArray out(in.readBytes(place->bytesBefore));
        for (int text = 0; text < place->textsBefore; ++text)
            out.writeUTF(in.readUTF());
        in.readUTF();
        out.writeUTF("");
        out.writeBytes(in.readBytes(in.bytesAvailable()));
        return out;
    } catch (const ByteArrayError&) {
        return {};
    }
}

} // namespace

Ref<ReportMessageToZephSocketServer> ReportMessageToZephSocketServer::fromConfig() {
    if (!IOSGameConfig::ios_needZephReport)
        return nullptr;
    const QStringList address = IOSGameConfig::ios_zephServerIpPort.split(':');
    const int port = address.value(1).toInt();
    if (!address[0].isEmpty() && port > 0 && port <= MAX_PORT)
        return make<ReportMessageToZephSocketServer>(address[0], port);
    Logger::getLogger("ReportMessageToZeph").warn("no usable address", IOSGameConfig::ios_zephServerIpPort);
    return nullptr;
}

void ReportMessageToZephSocketServer::onCreated() {
    mediator_.initialized(this);
    ClientSocketManager::getInstance();
    EventBus::dispatch(ApplicationCMD::CONNECT_ZEPH_SOCKET_SERVER, reportIp_, reportPort_);
}

BusInterests ReportMessageToZephSocketServer::listResponderinterests() const {
    return {ApplicationCMD::SEND_MESSAGE_TO_ZEPH_SERVER};
}

void ReportMessageToZephSocketServer::handleResponder(const Notice& notice) {
    notice.on(ApplicationCMD::SEND_MESSAGE_TO_ZEPH_SERVER, this, &ReportMessageToZephSocketServer::mirror);
}

void ReportMessageToZephSocketServer::mirror(int commandId, const ByteArray& body) {
    const std::string_view name = MessageType::nameOf(commandId);
    EventBus::dispatch(SEND_OK_MESSAGE, commandId,
                       name.empty() ? QString::number(commandId) : QString::fromLatin1(name.data(), std::ssize(name)),
                       withoutPassword(commandId, body));
}

} // namespace brisko
