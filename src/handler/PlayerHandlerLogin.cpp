#include "handler/PlayerHandler.h"

#include "framework/log/Logger.h"
#include "framework/mvc/EventBus.h"
#include "framework/net/HTTPService.h"
#include "model/ApplicationCMD.h"
#include "model/config/IOSAccountModelLocator.h"
#include "model/player/PlayerModelLocator.h"
#include "net/PlayerMessages.h"
#include "services/notification/APNS_IOS.h"

namespace brisko {
namespace {

Logger& logger() {
    return Logger::getLogger("PlayerHandler");
}

/// A quick account is always remembered: the player has never seen its password.
void signInAsQuickAccount(const QString& /*name*/, const QString& /*password*/) {
    IOSAccountModelLocator::getInstance().rememberNamePass = true;
}

} // namespace

void PlayerHandler::GC_USER_UNIQUEKEY(const QString& first, const QString& second) {
    ByteArray header;
    header.writeUTF(first);
    header.writeUTF(second);
    HTTPService::getInstance().setHeader(header);
}

void PlayerHandler::GC_ROLE_LIST(int hasRole) {
    if (hasRole == 1) {
        logger().info("登陆成功");
        EventBus::dispatch(ApplicationCMD::GAMEWORLD_INITIALIZED);
    }
    APNS_IOS::getInstance().getTokenId();
}

void PlayerHandler::GC_ENTER_SCENE() {
    PlayerModelLocator::getInstance().hasEnterSceneSuccess = true;
    PlayerCGMessage::CG_PLAYER_QUERY_ACCOUNT();
    EventBus::dispatch(ApplicationCMD::GC_ENTER_SCENE);
}

void PlayerHandler::GC_GET_UNUSED_QUICKER_RESULT(int success, const QString& tmpname, const QString& tmppass) {
    if (success == 1) {
        signInAsQuickAccount(tmpname, tmppass);
        return;
    }
    logger().debug("执行注册流程");
}

void PlayerHandler::GC_QUICKER_CREATE_RESULT(const QString& name, const QString& password, int result,
                                             const QString& /*error*/) {
    if (result == 1) {
        signInAsQuickAccount(name, password);
        return;
    }
    logger().debug("创建快客失败");
}

} // namespace brisko
