#include "app/LoginMessageController.h"

#include "framework/net/HTTPService.h"
#include "handler/Receivers.h"
#include "net/MessageType.h"

namespace brisko {

void LoginMessageController::initController() {
    HTTPService::MESSAGETYPE_MAP = [](int id) {
        const std::string_view name = MessageType::nameOf(id);
        return QString::fromLatin1(name.data(), std::ssize(name));
    };
    for (const auto& receiver : makeReceivers())
        HTTPService::getInstance().registerMessageReciever(*receiver);
}

} // namespace brisko
