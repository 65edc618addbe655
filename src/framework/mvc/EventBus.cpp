/*
 * Forms the public side of the bus over one shared core. Creating a subscription registers it in
 * `onCreated`, and dispatches and lookups are passed on to the core. The core comes back through
 * `perform`, which checks that the record may hear the notice and lets the invoker restore the
 * listener's erased signature.
 */
#include "framework/mvc/EventBus.h"

#include "framework/mvc/EventBusCore.h"
#include "framework/mvc/IdTable.h"
#include "platform/core/Diagnostics.h"
#include "platform/core/Singleton.h"
#include "platform/events/EventDispatcher.h"
#include "platform/time/Clock.h"

#include <map>

namespace brisko {
namespace {

EventBusCore& core() {
    return immortal<EventBusCore>();
}

/// The forwarder most recently made for each key.
std::map<std::string_view, CallbackBase>& commandMap() {
    return immortal<std::map<std::string_view, CallbackBase>>();
}

void invokeUntyped(const CallbackBase& stored, const Notice& notice) {
    Callback<void(const Notice&)>::from(stored)(notice);
}

} // namespace

Ref<EventBus> EventBus::addUntyped(BusAction key, const Callback<void(const Notice&)>& listener, BusOptions options) {
    return make<EventBus>(key, listener, &invokeUntyped, options);
}

Ref<EventBus> EventBus::subscribeNative(EventDispatcher* target, BusAction type, const CallbackBase& listener,
                                        Invoker invoker, BusOptions options) {
    options.target = target;
    return make<EventBus>(type, listener, invoker, options, true);
}

Ref<EventBus> EventBus::bindCommand(BusAction key, const Callback<void(const Notice&)>& forwarder, BusOptions options) {
    // A later binding of the same key overwrites this entry, but the earlier subscription stays
    // registered.
    commandMap()[key.text()] = forwarder;
    return addUntyped(key, forwarder, options);
}

bool EventBus::removeCommand(BusAction key, const Object* target) {
    const auto forwarder = commandMap().find(key.text());
    return forwarder != commandMap().end() && remove(key, forwarder->second, target);
}

bool EventBus::remove(std::optional<BusAction> key, const CallbackBase& listener, const Object* target) {
    // The search finishes before the first removal, and its references keep the records valid
    // while the registry changes.
    const std::vector<Ref<EventBus>> records = core().find(key, listener, target);
    for (const Ref<EventBus>& record : records)
        core().remove(*record);
    return !records.empty();
}

bool EventBus::has(std::optional<BusAction> key, const CallbackBase& listener, const Object* target) {
    return !core().find(key, listener, target).empty();
}

void EventBus::deliver(const Notice& notice, const Object* target) {
    core().dispatch(notice, target);
}

void EventBus::stopPropagate() {
    core().stopPropagate();
}

EventBus* EventBus::currentSubscription() {
    return core().current();
}

std::optional<BusAction> EventBus::currentAction() {
    const EventBus* current = currentSubscription();
    return current ? std::optional(current->action()) : std::nullopt;
}

Object* EventBus::currentTarget() {
    const EventBus* current = currentSubscription();
    return current ? current->target() : nullptr;
}

// `isTargeted_` remembers that a target was given, because the weak pointer alone reads null both
// when there never was one and when it has died.
EventBus::EventBus(BusAction action, const CallbackBase& listener, Invoker invoker, BusOptions options, bool isNative)
    : replies(options.replies),
      delay(options.delay),
      order(options.order),
      action_(action),
      listener_(listener),
      invoker_(invoker),
      target_(options.target),
      isTargeted_(options.target != nullptr),
      isNative_(isNative) {}

void EventBus::onCreated() {
    // Such a record is never registered, so it receives nothing, although the caller still gets
    // the object.
    if (isNative_ && !isTargeted_) {
        debugLine("Target can`t be null to native subscriptions.");
        return;
    }
    auto& ids = immortal<bus::IdTable>();
    const std::uint32_t keyNumber = ids.from(action_.text());
    // Key number 3 and target number 5 give 3 * 256 + 5 = 773.
    hash_ = keyNumber << 8 | ids.from(target());
    core().add(*this);
}

bool EventBus::perform(const Notice& notice, bool testPause) {
    // `delay` is in seconds and the clock in milliseconds, so 0.5 asks for 500 ticks. `lastDelay_`
    // starts far below zero to let the first delivery through.
    const bool tooSoon = delay > 0 && static_cast<double>(Clock::now() - lastDelay_) < delay * 1000;
    if ((testPause && paused) || tooSoon || !isAlive())
        return false;
    // The listener may remove this very subscription, and `lastDelay_` is still written
    // afterwards.
    const Ref<EventBus> alive = this;
    // The notice is given this record's own key, since one sent to all of a target's records
    // carries an empty key.
    invoker_(listener_, Notice(action_, notice));
    lastDelay_ = Clock::now();
    return true;
}

} // namespace brisko
