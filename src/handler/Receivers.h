#pragma once

#include "framework/mvc/BusKey.h"
#include "framework/net/AbstractMessageReceiver.h"
#include "net/Message.h"

#include <memory>
#include <vector>

namespace brisko {

/// Base of the decoder classes: pairs each declared reply with what it sets off. A body is decoded
/// whole before its reaction runs, so one that is cut short is logged and changes nothing.
class MessageReceiver : public AbstractMessageReceiver {
protected:
    /// Hands the reply's values, in wire order, to `reaction`.
    template <class... Wires, class Reaction>
    void react(const Message<Wires...>& reply, Reaction reaction);

    /// Publishes the values unchanged. The key must carry exactly their types.
    template <class... Wires, class... Args>
    void publish(const Message<Wires...>& reply, const BusKey<Args...>& key);

    /// Checks the body and drops it.
    template <class... Wires>
    void ignore(const Message<Wires...>& reply);

private:
    static void logMalformed(int id, const char* reason);
};

// One decoder class for each module of the protocol. Their tables are in decoders/.

class CommonGCMessage : public MessageReceiver {
    void collectObservers() override;
};

class PlayerGCMessage : public MessageReceiver {
    void collectObservers() override;
};

class GamefuncGCMessage : public MessageReceiver {
    void collectObservers() override;
};

class ItemGCMessage : public MessageReceiver {
    void collectObservers() override;
};

class MallGCMessage : public MessageReceiver {
    void collectObservers() override;
};

class GashaponGCMessage : public MessageReceiver {
    void collectObservers() override;
};

class PubGCMessage : public MessageReceiver {
    void collectObservers() override;
};

class LineupGCMessage : public MessageReceiver {
    void collectObservers() override;
};

class CardGCMessage : public MessageReceiver {
    void collectObservers() override;
};

class QuestGCMessage : public MessageReceiver {
    void collectObservers() override;
};

class CardidentifyGCMessage : public MessageReceiver {
    void collectObservers() override;
};

class ArenaGCMessage : public MessageReceiver {
    void collectObservers() override;
};

class TreasureGCMessage : public MessageReceiver {
    void collectObservers() override;
};

class SocialityGCMessage : public MessageReceiver {
    void collectObservers() override;
};

class MessageGCMessage : public MessageReceiver {
    void collectObservers() override;
};

class BattleGCMessage : public MessageReceiver {
    void collectObservers() override;
};

class ExploreGCMessage : public MessageReceiver {
    void collectObservers() override;
};

class NoticeGCMessage : public MessageReceiver {
    void collectObservers() override;
};

class GuideGCMessage : public MessageReceiver {
    void collectObservers() override;
};

class PrizeGCMessage : public MessageReceiver {
    void collectObservers() override;
};

class WeiboGCMessage : public MessageReceiver {
    void collectObservers() override;
};

class MonthprizeGCMessage : public MessageReceiver {
    void collectObservers() override;
};

class SpreadGCMessage : public MessageReceiver {
    void collectObservers() override;
};

class PowerenemyGCMessage : public MessageReceiver {
    void collectObservers() override;
};

class ClimbGCMessage : public MessageReceiver {
    void collectObservers() override;
};

class ScorerankGCMessage : public MessageReceiver {
    void collectObservers() override;
};

/// A new object of each, in the order in which they are registered.
std::vector<std::unique_ptr<MessageReceiver>> makeReceivers();

} // namespace brisko
