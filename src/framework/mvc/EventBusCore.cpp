/*
 * Stores subscriptions by slot, a rising number, and keeps a chain of slots for each key. A
 * dispatch drops the key's dead records, picks and sorts a chain, then walks it while listeners
 * may add, remove or dispatch again. Each running walk is listed in `walks_`, so that a removal
 * can correct its position. A slot in a key's chain always has its record in `responders_`, and
 * both must change together.
 */
#include "framework/mvc/EventBusCore.h"

#include "platform/events/EventDispatcher.h"

#include <QScopeGuard>

#include <algorithm>

namespace brisko {
namespace {

void forwardNativeEvent(Event& event) {
    EventBus::dispatchTo(event.currentTarget(), BusKey<Event*>(event.type()), &event);
}

EventDispatcher* sourceOf(const EventBus& record) {
    return dynamic_cast<EventDispatcher*>(record.target());
}

} // namespace

void EventBusCore::add(EventBus& record) {
    // Must precede the lookup, as it can erase the whole chain. It also clears records whose dead
    // target reads as null and would pass for untargeted ones below.
    removeDead(record.action());
    std::shared_ptr<Chain>& chain = chains_[record.action().text()];
    if (!chain)
        chain = std::make_shared<Chain>();

    for (const Slot slot : *chain) {
        Ref<EventBus>& held = responders_.at(slot);
        if (held->target() == record.target() && held->listener() == record.listener()) {
            // Only the record changes: slot, place in the chain and any native hook stay as they
            // were.
            held = &record;
            return;
        }
    }
    responders_[++lastSlot_] = &record;
    chain->push_back(lastSlot_);
    if (EventDispatcher* source = record.isNative() ? sourceOf(record) : nullptr) {
        // The unsigned subtraction wraps and the cast makes it negative: order 2 becomes priority
        // -2, so a lower order gets the higher priority.
        const auto priority = static_cast<int>(0 - record.order);
        source->addEventListener(EventType<>{record.action().text()}, &forwardNativeEvent, {.priority = priority});
    }
}

void EventBusCore::remove(const EventBus& record) {
    const auto held = std::ranges::find_if(responders_, [&](const auto& entry) { return entry.second == &record; });
    if (held != responders_.end())
        release(held->first);
}

void EventBusCore::release(Slot slot) {
    // The registry may hold the last reference, so the record is kept here until the native hook
    // has been dealt with.
    const Ref<EventBus> record = responders_.extract(slot).mapped();
    const auto listed = chains_.find(record->action().text());
    Chain& chain = *listed->second;
    const auto position = std::ranges::find(chain, slot);
    for (Walk* walk : walks_) {
        // Without this step a walk would skip a record. With slots 4, 7, 9 and `next` at 2,
        // removing 4 leaves 7, 9, and `next` must become 1 to reach 9.
        if (walk->chain.get() == &chain && std::cmp_less(position - chain.begin(), walk->next))
            --walk->next;
    }
    chain.erase(position);
    // A walk still running on this chain shares its ownership, so the chain outlives the map
    // entry.
    if (chain.empty())
        chains_.erase(listed);
    if (record->isNative())
        detachIfUnused(*record);
}

void EventBusCore::detachIfUnused(const EventBus& record) const {
    EventDispatcher* source = sourceOf(record);
    if (!source)
        return;
    // The record has already left `responders_`, so this finds only other live ones on the same
    // source and key.
    const auto others = find(record.action(), {}, source);
    if (std::ranges::none_of(others, [](const Ref<EventBus>& other) { return other->isNative(); }))
        source->removeEventListener(EventType<>{record.action().text()}, &forwardNativeEvent);
}

void EventBusCore::removeDead(BusAction key) {
    const auto listed = chains_.find(key.text());
    if (listed == chains_.end())
        return;
    // Iterates over a copy, because `release` erases from the chain itself.
    for (const Slot slot : Chain(*listed->second)) {
        const auto held = responders_.find(slot);
        if (held != responders_.end() && !held->second->isAlive())
            release(slot);
    }
}

std::vector<Ref<EventBus>> EventBusCore::find(std::optional<BusAction> key, const CallbackBase& listener,
                                              const Object* target) const {
    std::vector<Ref<EventBus>> found;
    // A listener whose owner is gone tests false too, but it is a criterion, and one that nothing meets.
    const bool anyListener = listener == CallbackBase();
    if (!key && anyListener && !target)
        return found;
    for (const auto& [slot, record] : responders_) {
        if (record->isAlive() && (!key || record->action() == *key) &&
            (anyListener || record->listener() == listener) && (!target || record->target() == target))
            found.push_back(record);
    }
    return found;
}

EventBus* EventBusCore::current() const {
    return walks_.empty() ? nullptr : walks_.back()->current.get();
}

/// An untargeted dispatch walks the key's own list, and so reaches records that join meanwhile.
std::shared_ptr<EventBusCore::Chain> EventBusCore::candidates(BusAction key, const Object* target) const {
    if (!target) {
        const auto listed = chains_.find(key.text());
        return listed == chains_.end() ? nullptr : listed->second;
    }
    auto chain = std::make_shared<Chain>();
    for (const auto& [slot, record] : responders_) {
        // Slots come in ascending order here, so the private chain starts out in order of
        // subscription.
        if (record->target() == target && (key.text().empty() || record->action() == key))
            chain->push_back(slot);
    }
    return chain;
}

/// A selection sort, because where its swaps leave records of equal order is part of the delivery order.
void EventBusCore::sortByOrder(Chain& chain) const {
    const auto orderOf = [this](Slot slot) { return responders_.at(slot)->order; };
    if (std::ranges::is_sorted(chain, {}, orderOf))
        return;
    // Orders 2a, 2b, 1 become 1, 2b, 2a: the swap moves 2a behind its equal, where a stable sort
    // would not.
    for (auto position = chain.begin(); position != chain.end(); ++position)
        std::iter_swap(position, std::ranges::min_element(position, chain.end(), {}, orderOf));
}

void EventBusCore::dispatch(const Notice& notice, const Object* target) {
    stopped_ = false;
    removeDead(notice.action());
    Walk walk;
    walk.chain = candidates(notice.action(), target);
    if (!walk.chain)
        return;
    sortByOrder(*walk.chain);

    walks_.push_back(&walk);
    const auto leave = qScopeGuard([this] { walks_.pop_back(); });
    while (walk.next < walk.chain->size() && !stopped_) {
        // `next` moves on before delivery, so that `release` counts the running record as passed
        // if it removes itself.
        const auto held = responders_.find((*walk.chain)[walk.next++]);
        // A targeted walk has its own chain, which removals do not touch, so it can meet slots
        // that are gone.
        if (held == responders_.end())
            continue;
        walk.current = held->second;
        // An untargeted dispatch has a null target and so passes over targeted records in the
        // key's chain.
        if (walk.current->target() == target)
            deliver(*walk.current, notice);
    }
}

void EventBusCore::deliver(EventBus& record, const Notice& notice) {
    // A paused, delayed or dead record does not use up a reply.
    if (!record.perform(notice, true))
        return;
    // A count of 3 goes to 2, then 1, and the third delivery removes the record. Zero matches
    // neither branch and so stays unlimited.
    if (record.replies == 1)
        remove(record);
    else if (record.replies > 1)
        --record.replies;
}

} // namespace brisko
