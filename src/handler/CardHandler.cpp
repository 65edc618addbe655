#include "handler/CardHandler.h"

#include "framework/mvc/EventBus.h"
#include "model/ApplicationCMD.h"
#include "model/cards/CardHelper.h"
#include "net/CardMessages.h"
#include "shell/GameSceneManager.h"
#include "view/firstCard/CardCreateState.h"
#include "view/firstCard/CardCreateState2.h"
#include "view/gameworld/GameworldScene.h"

namespace brisko {
namespace {

int firstFlag(const List<int>& flags) {
    return flags.empty() ? 0 : flags.front();
}

} // namespace

void CardHandler::CG_PICK_INIT_RECOMMEND_CARD_CACHE(int cardModelId) {
    CardCGMessage::CG_PICK_INIT_RECOMMEND_CARD(cardModelId);
}

void CardHandler::GC_CARD_ENTITY_CLIENT_INFO(const List<CardEntityClientInfo>& cards, const List<int>& newFlags,
                                             const List<GrowthInfoData>& growths) {
    EventBus::dispatch(ApplicationCMD::GC_CARD_ENTITY_CLIENT_INFO, CardHelper::wrapFirst(cards, growths),
                       firstFlag(newFlags));
}

void CardHandler::GC_STUFF_CARD_ENTITY_CLIENT_INFO(const List<CardEntityClientInfo>& cards, const List<int>& newFlags,
                                                   const List<GrowthInfoData>& growths) {
    EventBus::dispatch(ApplicationCMD::GC_STUFF_CARD_ENTITY_CLIENT_INFO, CardHelper::wrapFirst(cards, growths),
                       firstFlag(newFlags));
}

void CardHandler::GC_INIT_RECOMMEND_CARD_LIST(const List<CardEntitySimpleClientInfo>& rows) {
    CardCreateState::cardEntitySimpleClientInfo = CardCreateState2::cardEntitySimpleClientInfo = rows;
    if (GameSceneManager::hasGameScene(GameSceneType::GAMEWORLD_SCENE))
        GameSceneManager::getGameScene<GameworldScene>(GameSceneType::GAMEWORLD_SCENE, true)->cardCreateState->isShow();
}

void CardHandler::GC_SHOW_CARD_INFO_PANEL(const Shared<CardEntityClientInfo>& card, int newFlag,
                                          const Shared<GrowthInfoData>& growth) {
    EventBus::dispatch(ApplicationCMD::GC_SHOW_CARD_INFO_PANEL, CardHelper::wrap(card, growth), newFlag);
}

void CardHandler::GC_CARD_SACRIFICE_PROCESS(const Shared<CardEntityClientInfo>& before,
                                            const Shared<CardEntityClientInfo>& after, int unused1, int unused2,
                                            int unused3, int unused4, const Shared<GrowthInfoData>& growthBefore,
                                            const Shared<GrowthInfoData>& growthAfter, int levelType) {
    EventBus::dispatch(ApplicationCMD::GC_CARD_SACRIFICE_PROCESS, CardHelper::wrap(before, growthBefore),
                       CardHelper::wrap(after, growthAfter), unused1, unused2, unused3, unused4, levelType);
}

void CardHandler::GC_QUERY_GROWTH_AUXI_CARD(const Shared<CardEntityClientInfo>& card, int newFlag,
                                            const Shared<GrowthInfoData>& growth, int count, const QString& text) {
    EventBus::dispatch(ApplicationCMD::GC_QUERY_GROWTH_AUXI_CARD, CardHelper::wrap(card, growth), newFlag, count, text);
}

void CardHandler::GC_CARD_GROWTH_RESPONSE(int code, int value, int cost, const QString& text, int commit) {
    EventBus::dispatch(ApplicationCMD::GC_CARD_GROWTH_RESPONSE, code, value, cost, text, commit != 0);
}

void CardHandler::GC_CARD_GROWTH_PROCESS(const Shared<CardEntityClientInfo>& card, int newFlag,
                                         const Shared<GrowthInfoData>& growth, const Shared<HeroCardAttrData>& before,
                                         const Shared<HeroCardAttrData>& after) {
    EventBus::dispatch(ApplicationCMD::GC_CARD_GROWTH_PROCESS, CardHelper::wrap(card, growth), newFlag, before, after);
}

void CardHandler::GC_QUERY_BAPTIZE_HELP_CARD_LIST(const List<CardEntityBaptizeClientInfo>& rows, int /*total*/,
                                                  int /*start*/, int /*max*/) {
    EventBus::dispatch(ApplicationCMD::GC_QUERY_BAPTIZE_HELP_CARD_LIST, CardHelper::wrapAll(rows));
}

} // namespace brisko
