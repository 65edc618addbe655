#pragma once

#include "framework/mvc/EventBus.h"

#include <map>
#include <memory>
#include <vector>

namespace brisko {

/// The registry and dispatcher behind EventBus. Nothing outside the bus uses it.
class EventBusCore {
public:
    void add(EventBus& record);
    /// Does nothing for a record that is no longer registered.
    void remove(const EventBus& record);
    /// The live records that match every criterion given, in order of subscription.
    std::vector<Ref<EventBus>> find(std::optional<BusAction> key, const CallbackBase& listener,
                                    const Object* target) const;

    /// With a target, a notice without a key reaches all of the target's records.
    void dispatch(const Notice& notice, const Object* target);
    void stopPropagate() { stopped_ = true; }
    EventBus* current() const;

private:
    /// A record's place in the order of subscription. A record that replaces another inherits it.
    using Slot = std::uint64_t;
    /// Slots in order of delivery.
    using Chain = std::vector<Slot>;

    /// One running dispatch.
    struct Walk {
        std::shared_ptr<Chain> chain;
        std::size_t next = 0;
        Ref<EventBus> current;
    };

    std::shared_ptr<Chain> candidates(BusAction key, const Object* target) const;
    void sortByOrder(Chain& chain) const;
    void deliver(EventBus& record, const Notice& notice);
    void removeDead(BusAction key);
    void release(Slot slot);
    void detachIfUnused(const EventBus& record) const;

    std::map<Slot, Ref<EventBus>> responders_;
    std::map<std::string_view, std::shared_ptr<Chain>> chains_;
    std::vector<Walk*> walks_;
    Slot lastSlot_ = 0;
    bool stopped_ = false;
};

} // namespace brisko
