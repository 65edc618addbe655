#pragma once

#include "framework/mvc/BusKey.h"
#include "framework/mvc/Notice.h"
#include "platform/core/Callback.h"
#include "platform/events/Event.h"

#include <cstdint>
#include <limits>
#include <optional>

namespace brisko {

struct BusOptions {
    /// Deliveries allowed; 0 means unlimited.
    std::uint32_t replies = 0;
    /// Seconds that must pass between two deliveries.
    double delay = 0;
    /// Lower is earlier.
    std::uint32_t order = 0;
    /// Hear only the dispatches addressed to this object.
    Object* target = nullptr;
};

/// The process-wide publish/subscribe bus, and at the same time one subscription to it. Delivery is synchronous and
/// re-entrant. A subscription ends with its listener's owner.
///
///     EventBus::add(PRICE_CHANGED, this, &Till::showPrice);
///     EventBus::dispatch(PRICE_CHANGED, 30, name);
class EventBus : public Object {
public:
    template <class... Args>
    using Listener = std::type_identity_t<Callback<void(const Args&...)>>;
    /// Restores a stored listener's signature and calls it.
    using Invoker = void (*)(const CallbackBase&, const Notice&);

    /// The same key, target and listener again replace the earlier subscription, in its place.
    template <class... Args>
    static Ref<EventBus> add(const BusKey<Args...>& key, const Listener<Args...>& listener, BusOptions options = {}) {
        return make<EventBus>(key, listener, &invoke<Args...>, options);
    }

    template <class... Args, class Owner, class Function>
    static Ref<EventBus> add(const BusKey<Args...>& key, Owner* owner, Function function, BusOptions options = {}) {
        return add(key, Listener<Args...>(owner, std::move(function)), options);
    }

    /// For a listener that serves keys of different payloads.
    static Ref<EventBus> addUntyped(BusAction key, const Callback<void(const Notice&)>& listener,
                                    BusOptions options = {});

    /// Subscribes to a platform event. It travels as a `BusKey<Event*>` of the event's name, addressed to its source.
    template <class E>
    static Ref<EventBus> addNative(EventDispatcher* target, EventType<E> type,
                                   const std::type_identity_t<Callback<void(E&)>>& listener, BusOptions options = {}) {
        return subscribeNative(target, BusAction(type.name), listener, &invokeNative<E>, options);
    }

    /// Each delivery makes a new `Command` and executes it.
    template <class Command>
    static Ref<EventBus> addCommand(BusAction key, BusOptions options = {}) {
        return bindCommand(key, {unowned, [](const Notice& notice) { Command().execute(notice); }}, options);
    }

    /// Removes the command most recently bound to the key.
    static bool removeCommand(BusAction key, const Object* target = nullptr);

    /// An empty criterion matches anything, but three empty ones match nothing.
    static bool remove(std::optional<BusAction> key, const CallbackBase& listener = {}, const Object* target = nullptr);
    static bool has(std::optional<BusAction> key, const CallbackBase& listener = {}, const Object* target = nullptr);

    template <class... Args>
    static void dispatch(const BusKey<Args...>& key, const std::type_identity_t<Args>&... arguments) {
        deliver(Notice(key, Notice::Payload<Args...>(arguments...)), nullptr);
    }

    template <class... Args>
    static void dispatchTo(const Object* target, const BusKey<Args...>& key,
                           const std::type_identity_t<Args>&... arguments) {
        deliver(Notice(key, Notice::Payload<Args...>(arguments...)), target);
    }

    /// Reaches every subscription of the target, whatever its key.
    template <class... Args>
    static void dispatchToAll(const Object* target, const Args&... arguments) {
        deliver(Notice(BusAction({}), Notice::Payload<Args...>(arguments...)), target);
    }

    /// Ends the running dispatch after the current listener.
    static void stopPropagate();

    /// What the innermost running dispatch is delivering to; nothing outside a dispatch.
    static EventBus* currentSubscription();
    static std::optional<BusAction> currentAction();
    static Object* currentTarget();

    EventBus(BusAction action, const CallbackBase& listener, Invoker invoker, BusOptions options,
             bool isNative = false);

    BusAction action() const { return action_; }
    const CallbackBase& listener() const { return listener_; }
    Object* target() const { return target_; }
    bool isNative() const { return isNative_; }
    std::uint32_t hash() const { return hash_; }

    /// Delivers to this subscription alone, without counting a reply. False when it was passed over.
    bool perform(const Notice& notice, bool testPause = false);

    std::uint32_t replies;
    double delay;
    std::uint32_t order;
    bool paused = false;

protected:
    void onCreated() override;

private:
    friend class EventBusCore;

    template <class... Args>
    static void invoke(const CallbackBase& stored, const Notice& notice) {
        const auto listener = Listener<Args...>::from(stored);
        notice.call<Args...>(listener);
    }

    template <class E>
    static void invokeNative(const CallbackBase& stored, const Notice& notice) {
        const auto listener = [&](Event* event) { Callback<void(E&)>::from(stored)(dynamic_cast<E&>(*event)); };
        notice.call<Event*>(listener);
    }

    static Ref<EventBus> subscribeNative(EventDispatcher* target, BusAction type, const CallbackBase& listener,
                                         Invoker invoker, BusOptions options);
    static Ref<EventBus> bindCommand(BusAction key, const Callback<void(const Notice&)>& forwarder, BusOptions options);
    static void deliver(const Notice& notice, const Object* target);

    /// False once the listener's owner or the target is gone.
    bool isAlive() const { return listener_ && (!isTargeted_ || target_); }

    BusAction action_;
    CallbackBase listener_;
    Invoker invoker_;
    Weak<Object> target_;
    bool isTargeted_;
    bool isNative_;
    std::uint32_t hash_ = 0;
    std::int64_t lastDelay_ = std::numeric_limits<std::int32_t>::min();
};

} // namespace brisko
