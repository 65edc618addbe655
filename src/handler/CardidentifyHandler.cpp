#include "handler/CardidentifyHandler.h"

#include "framework/mvc/EventBus.h"
#include "model/ApplicationCMD.h"
#include "model/cards/CardHelper.h"

namespace brisko {

void CardidentifyHandler::GC_CARD_IDENTIFY_INFO(const Shared<CardEntityClientInfo>& card,
                                                const Shared<GrowthInfoData>& growth) {
    EventBus::dispatch(ApplicationCMD::GC_CARD_IDENTIFY_INFO, CardHelper::wrap(card, growth));
}

} // namespace brisko
