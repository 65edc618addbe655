/*
 * Tests how callbacks, event dispatch and watched values behave when something changes in the
 * middle of a call: an owner dies, a listener list is edited, or the object that is sending goes
 * away. One small dispatcher type plays sender and listener alike, so results are read from call
 * counters or from a string of marks whose order is the order of delivery.
 */
#include "platform/core/Watchable.h"
#include "platform/events/EventDispatcher.h"

#include <gtest/gtest.h>

namespace brisko {
namespace {

constexpr EventType<> PING{"ping"};

// The link upwards is a raw pointer, so a node above has to outlive those below it; tests declare
// the root first for that reason.
struct Node : EventDispatcher {
    explicit Node(Node* above = nullptr) : parent(above) {}
    EventDispatcher* eventParent() const override { return parent; }
    void count() { ++calls; }

    Node* parent;
    int calls = 0;
};

TEST(Callback, TakesLeadingArgumentsAndDiesWithItsOwner) {
    Ref<Node> owner = make<Node>();
    const Callback<int(int, int)> first{owner, [](int a) { return a; }};
    EXPECT_EQ(first(7, 8), 7);

    owner = nullptr;
    EXPECT_FALSE(first);
    EXPECT_EQ(first(7, 8), 0);
}

TEST(Callback, KeepsItsOwnerAndItselfAliveWhileItRuns) {
    Ref<Node> owner = make<Node>();
    const Weak<Node> weak = owner;
    Callback<> callback;
    // The body drops the last reference to its owner and clears the callback it is running from,
    // then still uses the raw pointer. That works only if the call holds both until it returns;
    // afterwards the weak reference must be empty.
    callback = {owner, [&, node = owner.get()] {
                    owner = nullptr;
                    callback = nullptr;
                    node->count();
                }};
    callback();
    EXPECT_FALSE(weak);
}

TEST(Events, AListenerIsThePairOfOwnerAndMethod) {
    Node source, a, b;
    // Adding a twice with the same method leaves one registration. The first dispatch counts a and
    // b once; after a's removal the second reaches b alone, giving 1 and 2.
    for (Node* owner : {&a, &a, &b})
        source.addEventListener(PING, owner, &Node::count);
    source.dispatchEvent(PING);
    source.removeEventListener(PING, &a, &Node::count);
    source.dispatchEvent(PING);
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(b.calls, 2);
}

TEST(Events, TravelDownThenUpByPriorityUntilStopped) {
    Node root, middle(&root), leaf(&middle);
    QString order;
    const auto listen = [&](Node& node, char mark, ListenerOptions options = {}) {
        node.addEventListener(PING, {unowned, [&order, mark] { order += mark; }}, options);
    };
    // Registered out of order on purpose. The capturing root listener comes first (a), then the
    // leaf by priority (b before c), then the event bubbles through middle (d) to root (e).
    listen(root, 'e');
    listen(leaf, 'c');
    listen(leaf, 'b', {.priority = 1});
    listen(root, 'a', {.capture = true});
    listen(middle, 'd');
    leaf.dispatchEvent(Event(PING, Event::Bubbles::Yes));
    EXPECT_EQ(order, "abcde");

    order.clear();
    // This listener runs before d because of its priority, yet d is still heard: stopping
    // propagation spares the other listeners of the same node and only keeps the event from root,
    // so e is missing.
    middle.addEventListener(PING, [](Event& event) { event.stopPropagation(); }, {.priority = 1});
    leaf.dispatchEvent(Event(PING, Event::Bubbles::Yes));
    EXPECT_EQ(order, "abcd");
}

TEST(Events, AListenerMayChangeTheListAndDropTheSource) {
    Ref<Node> source = make<Node>();
    Node removed, added, kept;
    // The first listener edits the list and then releases the only strong reference to the source.
    // The running dispatch must skip the removed listener, leave out the newly added one, and
    // still reach the one that was kept.
    source->addEventListener(PING, {unowned, [&] {
                                        source->removeEventListener(PING, &removed, &Node::count);
                                        source->addEventListener(PING, &added, &Node::count);
                                        source = nullptr;
                                    }});
    source->addEventListener(PING, &removed, &Node::count);
    source->addEventListener(PING, &kept, &Node::count);
    source->dispatchEvent(PING);
    EXPECT_EQ(removed.calls, 0);
    EXPECT_EQ(added.calls, 0);
    EXPECT_EQ(kept.calls, 1);
}

TEST(Watchable, TellsOnlyOfChangesAndMayDieInAWatcher) {
    auto value = std::make_unique<Watchable<int>>(1);
    Node watcher, late;
    value->watch({&watcher, &Node::count});
    *value = 1;
    *value += 1;
    // Assigning 1 to a value that is already 1 tells nobody; only the step to 2 counts.
    EXPECT_EQ(watcher.calls, 1);

    // This watcher destroys the value while it is notifying, so the watcher registered after it
    // must not be called.
    value->watch({unowned, [&] { value.reset(); }});
    value->watch({&late, &Node::count});
    *value = 3;
    EXPECT_EQ(late.calls, 0);
}

} // namespace
} // namespace brisko
