/*
 * Builds the full set of protocol receivers and gives them a shared way to log a malformed reply.
 */
#include "handler/Receivers.h"

#include "framework/log/Logger.h"

namespace brisko {
namespace {

template <class... Receivers>
std::vector<std::unique_ptr<MessageReceiver>> makeEach() {
    // The fold runs from left to right, so the objects stand in the order of the template
    // arguments.
    std::vector<std::unique_ptr<MessageReceiver>> receivers;
    (receivers.push_back(std::make_unique<Receivers>()), ...);
    return receivers;
}

} // namespace

void MessageReceiver::logMalformed(int id, const char* reason) {
    Logger::getLogger("Protocol").error("malformed reply dropped", MessageType::nameOf(id), reason);
}

std::vector<std::unique_ptr<MessageReceiver>> makeReceivers() {
    // A new module's receiver must be named in this list, or makeReceivers never creates it and
    // its replies find no table.
    return makeEach<CommonGCMessage, PlayerGCMessage, GamefuncGCMessage, ItemGCMessage, MallGCMessage,
                    GashaponGCMessage, PubGCMessage, LineupGCMessage, CardGCMessage, QuestGCMessage,
                    CardidentifyGCMessage, ArenaGCMessage, TreasureGCMessage, SocialityGCMessage, MessageGCMessage,
                    BattleGCMessage, ExploreGCMessage, NoticeGCMessage, GuideGCMessage, PrizeGCMessage, WeiboGCMessage,
                    MonthprizeGCMessage, SpreadGCMessage, PowerenemyGCMessage, ClimbGCMessage, ScorerankGCMessage>();
}

} // namespace brisko
