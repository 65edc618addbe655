#pragma once

#include "framework/mvc/IResponder.h"
#include "framework/mvc/ResponderMediator.h"

#include <QString>

namespace brisko {

class ByteArray;

/// The developer mirror: copies the traffic with the game server to a TCP port, with its names and without passwords.
class ReportMessageToZephSocketServer : public Object, public IResponder {
public:
    static constexpr BusKey<int, QString, ByteArray> SEND_OK_MESSAGE{"ApplicationCMD_SEND_OK_MESSAGE"};

    /// The mirror that the bundle asks for; null when it is switched off or has no usable address.
    static Ref<ReportMessageToZephSocketServer> fromConfig();

    ReportMessageToZephSocketServer(const QString& host, int port) : reportIp_(host), reportPort_(port) {}

    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

private:
    void onCreated() override;
    void mirror(int commandId, const ByteArray& body);

    QString reportIp_;
    int reportPort_;
    ResponderMediator mediator_;
};

} // namespace brisko
