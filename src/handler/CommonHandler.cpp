#include "handler/CommonHandler.h"

#include "framework/mvc/EventBus.h"
#include "framework/ui/controls/Alert.h"
#include "handler/PlayerHandler.h"
#include "model/ApplicationCMD.h"
#include "model/config/IOSGameConfig.h"
#include "model/ids/ChatScopeType.h"
#include "model/locale/LocaleManager.h"
#include "shell/GameSceneManager.h"
#include "shell/GlobalTipsManager.h"
#include "shell/ViewManager.h"
#include "view/login/LoginScene.h"
#include "view/mall/MallLayer.h"
#include "view/recharge/RechargePanel.h"

namespace brisko {
namespace {

/// How a system message is presented. A tip also goes to the chat, in its colour.
enum SystemMessageKind { PlainChatAndTip = 1, TipAlone = 2, AlsoTipAlone = 3, Dialog = 5 };

void chat(const QString& text) {
    EventBus::dispatch(ApplicationCMD::CHAT, ChatScopeType::CHAT_SCOPE_SYSTEM, QString(""), text);
}

QString coloured(const QString& text, int color) {
    return "<font color='#" + QString::number(static_cast<unsigned>(color), 16) + "'>" + text + "</font>";
}

void showTip(const QString& text) {
    constexpr double ABOVE_THE_LOADING_BAR = 50;
    switch (const int scene = GameSceneManager::shownSceneType()) {
    case GameSceneType::LOGIN_SCENE: return GameSceneManager::getGameScene<LoginScene>(scene)->showTip(text);
    case GameSceneType::LOADING_SCENE: return GlobalTipsManager::setTips(text, 2, 1, ABOVE_THE_LOADING_BAR);
    default: return GlobalTipsManager::setTips(text);
    }
}

void onGoldShortageClosed(const CloseEvent& event) {
    if (event.detail == Alert::CHANGEMONEY)
        ViewManager::getInstance().setCurrentView(ViewType::BAG_ITEM);
}

void onDiamondShortageClosed(const CloseEvent& event) {
    if (event.detail != Alert::GORECHARGE)
        return;
    PlayerHandler::CG_APPCHARGE_KINDS(IOSGameConfig::getAppId());
    MallLayer::instance().rechargePanel->setVisible(true);
}

} // namespace

void CommonHandler::GC_SYSTEM_MESSAGE(const QString& text, int color, int kind) {
    switch (kind) {
    case PlainChatAndTip: chat(text); [[fallthrough]];
    case TipAlone:
    case AlsoTipAlone:
        showTip(text);
        chat(coloured(text, color));
        break;
    case Dialog: Alert::show(text, "提示"); break;
    }
}

void CommonHandler::GC_DIAMOND_NOT_ENOUGTH() {
    Alert::show(tr("AlertInfo.diamondNotEnoughAlert"), tr("AlertInfo.buyFailed"), Alert::CANCEL | Alert::GORECHARGE,
                &onDiamondShortageClosed);
}

void CommonHandler::GC_GOLD_NOT_ENOUGTH() {
    Alert::show(tr("AlertInfo.goldNotEnoughAlert"), tr("AlertInfo.buyFailed"), Alert::CANCEL | Alert::CHANGEMONEY,
                &onGoldShortageClosed);
}

} // namespace brisko
