#pragma once

#include <functional>
#include <map>

namespace brisko {

class ByteArray;

/// Base of each module's decoder class: it knows which function decodes which command id.
class AbstractMessageReceiver {
public:
    /// Reads one frame's body. The transport keeps decoders longer than their receiver lives, so
    /// they must not point back at it.
    using Decoder = std::function<void(ByteArray& body)>;
    using Observers = std::map<int, Decoder>;

    virtual ~AbstractMessageReceiver() = default;

    /// The table, built by the first call.
    const Observers& getObservers();

protected:
    /// One `register_` for each message that the module decodes.
    virtual void collectObservers();
    void register_(int commandId, Decoder decoder);

private:
    Observers observers_;
    bool hasCollected_ = false;
};

} // namespace brisko
