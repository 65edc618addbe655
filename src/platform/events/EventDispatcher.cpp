/*
 * Keeps listeners in a list of falling priority and calls them in that order. An event that
 * bubbles passes the capture listeners from the outermost ancestor down to the parent, then the
 * target's other listeners, then those of the ancestors on the way up; broadcast() stays with the
 * one object. Each delivery walks a snapshot of the matching entries, so listeners may add and
 * remove others: a new entry waits for a later delivery, and a removed one is skipped by its flag.
 */
#include "platform/events/EventDispatcher.h"

#include "platform/core/Diagnostics.h"

#include <algorithm>
#include <string>

namespace brisko {

// Counted by reference, because a delivery may still hold an entry that has left the list.
struct EventDispatcher::Entry : Object {
    std::string type;
    CallbackBase listener;
    ListenerOptions options;
    Invoker invoke = nullptr;
    bool removed = false;
};

EventDispatcher::EventDispatcher() = default;
EventDispatcher::~EventDispatcher() = default;

template <class Predicate>
void EventDispatcher::removeIf(Predicate matches) {
    // The flag is set in the same pass, since a delivery under way sees its snapshot and not this
    // list.
    std::erase_if(entries_, [&](const Ref<Entry>& entry) { return entry->removed = matches(*entry); });
}

void EventDispatcher::add(std::string_view type, const CallbackBase& listener, ListenerOptions options,
                          Invoker invoke) {
    removeIf([](const Entry& entry) { return !entry.listener; });
    // Priority is not compared, so adding a known listener again with another priority leaves it
    // where it was.
    const bool known = std::ranges::any_of(entries_, [&](const Ref<Entry>& entry) {
        return entry->type == type && entry->options.capture == options.capture && entry->listener == listener;
    });
    if (known)
        return;

    const Ref<Entry> entry = make<Entry>();
    entry->type = type;
    entry->listener = listener;
    entry->options = options;
    entry->invoke = invoke;
    // Going in before the first lower priority keeps equals in the order of their adding: a new 3
    // in 5, 3, 0 lands just before the 0.
    const auto firstLower = std::ranges::find_if(
        entries_, [&](const Ref<Entry>& other) { return other->options.priority < options.priority; });
    entries_.insert(firstLower, entry);
}

void EventDispatcher::remove(std::string_view type, const CallbackBase& listener) {
    // The phase is not compared, so a listener added both with and without capture loses both
    // entries.
    removeIf([&](const Entry& entry) { return entry.type == type && entry.listener == listener; });
}

void EventDispatcher::removeEventListeners(const Object* owner) {
    removeIf([owner](const Entry& entry) { return entry.listener.owner() == owner; });
}

bool EventDispatcher::hasListener(std::string_view type) const {
    return std::ranges::any_of(entries_,
                               [type](const Ref<Entry>& entry) { return entry->type == type && entry->listener; });
}

auto EventDispatcher::listenersOf(std::string_view type, bool capture) const -> std::vector<Ref<Entry>> {
    std::vector<Ref<Entry>> found;
    for (const Ref<Entry>& entry : entries_)
        if (entry->options.capture == capture && entry->type == type)
            found.push_back(entry);
    return found;
}

bool EventDispatcher::dispatchEvent(Event& event) {
    // A listener may drop the last other reference to this object while the event is still on its
    // way.
    const Ref<EventDispatcher> alive = this;
    event.target_ = this;
    event.stopped_ = event.stoppedImmediately_ = false;

    // The path is fixed and held first, so a listener may take any part of it out of the tree.
    std::vector<Ref<EventDispatcher>> ancestors;
    if (event.bubbles())
        for (EventDispatcher* ancestor = eventParent(); ancestor; ancestor = ancestor->eventParent())
            ancestors.emplace_back(ancestor);

    for (auto ancestor = ancestors.rbegin(); ancestor != ancestors.rend(); ++ancestor)
        (*ancestor)->deliver(event, true);
    deliver(event, false);
    for (const auto& ancestor : ancestors)
        ancestor->deliver(event, false);
    return !event.isDefaultPrevented();
}

void EventDispatcher::deliver(Event& event, bool capture) {
    if (event.stopped_ || entries_.empty())
        return;
    for (const Ref<Entry>& entry : listenersOf(event.type(), capture)) {
        event.currentTarget_ = this;
        if (!entry->removed)
            entry->invoke(entry->listener, event);
        if (event.stoppedImmediately_)
            return;
    }
}

void EventDispatcher::broadcast(EventType<> type) {
    const Ref<EventDispatcher> alive = this;
    Event event(type);
    event.target_ = event.currentTarget_ = this;
    // Capture listeners are left out, the stop flags are not read, and each listener gets a
    // runGuarded() call of its own.
    for (const Ref<Entry>& entry : listenersOf(type.name, false))
        if (!entry->removed)
            runGuarded([&] { entry->invoke(entry->listener, event); });
}

} // namespace brisko
