/*
 * Registers each receiver that makeReceivers returns with the one HTTP service of the client.
 */
#include "app/LoginMessageController.h"

#include "framework/net/HTTPService.h"
#include "handler/Receivers.h"

namespace brisko {

void LoginMessageController::initController() {
    for (const auto& receiver : makeReceivers())
        HTTPService::getInstance().registerMessageReciever(*receiver);
}

} // namespace brisko
