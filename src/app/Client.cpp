/*
 * Starts the game in a fixed order: storage is tidied, the stage gets its size, the layers are
 * connected, and only then does the loader start the root class. The connections are callbacks and
 * event handlers that let lower layers reach controllers, views and services they do not include
 * themselves.
 */
#include "app/Client.h"

#include "app/IOSMain.h"
#include "app/LoginMessageController.h"
#include "app/ViewController.h"
#include "components/text/NoticeDisplay.h"
#include "framework/managers/ReportManager.h"
#include "framework/mvc/EventBus.h"
#include "framework/net/HTTPService.h"
#include "model/config/IOSAccountModelLocator.h"
#include "model/player/PlayerModelLocator.h"
#include "model/records/PlayerRecords.h"
#include "net/MessageType.h"
#include "platform/device/Descriptor.h"
#include "platform/display/Stage.h"
#include "platform/io/Store.h"
#include "services/notification/APNS_IOS.h"
#include "services/sound/SoundManager.h"
#include "services/store/IOSAppPurchaseManager.h"
#include "shell/AppLoader.h"
#include "shell/ShellCMD.h"
#include "shell/ViewManager.h"

namespace brisko {
namespace {

// Empty until there is a user record, so a report can be made before sign-in.
std::optional<QString> playerName() {
    const Shared<UserInfo> user = PlayerModelLocator::getInstance().userInfo;
    return user ? std::optional(user->roleName.get()) : std::nullopt;
}

/// The few calls that go up the layers.
void connectLayers() {
    HTTPService::MESSAGETYPE_MAP = [](int id) { return QString::fromUtf8(MessageType::nameOf(id)); };
    // The controller is a temporary that lives only for this call; what it registers has to last
    // without it. The views below work alike.
    EventBus::add(ShellCMD::REGISTER_RECEIVERS, [] { LoginMessageController().initialized(); });
    EventBus::add(ShellCMD::REGISTER_VIEWS, [] { ViewController().initialized(); });
    ReportManager::playerName = &playerName;
    IOSAccountModelLocator::ctrlSoundPlay = {&SoundManager::getInstance(), &SoundManager::ctrlSoundPlay};
    APNS_IOS::getInstance().showView = {&ViewManager::getInstance(), &ViewManager::setCurrentView};
    IOSAppPurchaseManager::showNotice = [](const QString& markup) { NoticeDisplay::addNotice(markup); };
}

} // namespace

void startClient() {
    Store::removeUnfinishedWrites();
    const Descriptor& descriptor = Descriptor::current();
    Stage::getInstance().setStageSize({descriptor.screenWidth, descriptor.screenHeight});
    // Has to precede the loader, which could otherwise raise the shell commands before anyone
    // listens.
    connectLayers();
    AppLoader::getInstance().start(classOf<IOSMain>);
}

} // namespace brisko
