#pragma once

#include "platform/core/Callback.h"
#include "platform/events/Event.h"

#include <vector>

namespace brisko {

struct ListenerOptions {
    /// Higher priorities run first; equal ones in the order they were added.
    int priority = 0;
    /// Hear the events of descendants on their way down, before the target does, and no others.
    bool capture = false;
};

/// A source of events. A listener is the pair of owner and method: adding it twice adds nothing, and it goes when its
/// owner does. A listener added during a dispatch waits for the next one; a listener removed during it is not called.
class EventDispatcher : public Object {
public:
    EventDispatcher();
    ~EventDispatcher() override;

    template <class E>
    using Listener = Callback<void(std::type_identity_t<E>&)>;

    template <class E>
    void addEventListener(EventType<E> type, const Listener<E>& listener, ListenerOptions options = {}) {
        add(type.name, listener, options,
            [](const CallbackBase& stored, Event& event) { Listener<E>::from(stored)(static_cast<E&>(event)); });
    }
    template <class E, class Owner, class Function>
    void addEventListener(EventType<E> type, Owner* owner, Function function, ListenerOptions options = {}) {
        addEventListener(type, Listener<E>(owner, static_cast<Function&&>(function)), options);
    }

    template <class E>
    void removeEventListener(EventType<E> type, const Listener<E>& listener) {
        remove(type.name, listener);
    }
    template <class E, class Owner, class Method>
    void removeEventListener(EventType<E> type, Owner* owner, Method method) {
        remove(type.name, Listener<E>(owner, method));
    }
    /// Removes every listener of `owner`, lambdas included.
    void removeEventListeners(const Object* owner);

    template <class E>
    bool hasEventListener(EventType<E> type) const {
        return hasListener(type.name);
    }

    /// Returns false when a listener prevented the default. A listener's exception passes to the caller.
    bool dispatchEvent(Event& event);
    bool dispatchEvent(Event&& event) { return dispatchEvent(event); }
    bool dispatchEvent(EventType<> type) { return dispatchEvent(Event(type)); }

protected:
    /// The next object that a bubbling event reaches.
    virtual EventDispatcher* eventParent() const { return nullptr; }

    /// Like dispatchEvent(), for listeners that have nothing to do with each other: an exception ends only its own.
    void broadcast(EventType<> type);

private:
    struct Entry;
    using Invoker = void (*)(const CallbackBase&, Event&);

    void add(std::string_view type, const CallbackBase& listener, ListenerOptions options, Invoker invoke);
    void remove(std::string_view type, const CallbackBase& listener);
    template <class Predicate>
    void removeIf(Predicate matches);
    bool hasListener(std::string_view type) const;
    std::vector<Ref<Entry>> listenersOf(std::string_view type, bool capture) const;
    void deliver(Event& event, bool capture);

    std::vector<Ref<Entry>> entries_;
};

} // namespace brisko
