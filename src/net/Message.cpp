/*
 * Hands an encoded request to `HTTPService`, at once or to wait for a flush, and logs one that
 * failed to encode. Doing so here keeps the transport and logger headers out of Message.h.
 */
#include "net/Message.h"

#include "framework/log/Logger.h"
#include "framework/net/HTTPService.h"

namespace brisko::detail {

void deliver(int id, Delivery delivery, const QByteArray& body) {
    HTTPService& transport = HTTPService::getInstance();
    if (delivery == Delivery::Batched)
        transport.putPackage(id, ByteArray(body));
    else
        transport.sendPackage(id, ByteArray(body));
}

void logRefusal(int id, const ByteArrayError& error) {
    Logger::getLogger("Protocol").error("request not sent", MessageType::nameOf(id), error.what());
}

} // namespace brisko::detail
