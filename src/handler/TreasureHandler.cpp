/*
 * Publishes the treasure record alone; the integer that comes before it in the reply is dropped.
 */
#include "handler/TreasureHandler.h"

#include "framework/mvc/EventBus.h"
#include "model/ApplicationCMD.h"

namespace brisko {

void TreasureHandler::GC_QUERY_TREASURE_INFO_RESPONSE(int /*unused*/,
                                                      const Shared<TreasureTemplateClientInfo>& treasure) {
    EventBus::dispatch(ApplicationCMD::GC_QUERY_TREASURE_INFO_RESPONSE, treasure);
}

} // namespace brisko
