/*
 * Checks a static event bus with typed keys: subscribing, ordering, limits, targets, nested
 * dispatches, commands and responders. Listeners append their names to heard, so one string shows
 * who was called and in which order, and ping clears it before publishing. The fixture is itself
 * an Object, which lets it act as the owner of its subscriptions.
 */
#include "framework/mvc/EventBus.h"
#include "framework/mvc/ICommand.h"
#include "framework/mvc/ResponderMediator.h"
#include "platform/events/EventDispatcher.h"
#include "platform/time/Clock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace brisko {
namespace {

// Stays incomplete on purpose of the test below: a payload must be publishable through a shared
// pointer without its full type.
struct NeverDefined;

constexpr BusKey<> PING{"ping"};
constexpr BusKey<> PONG{"pong"};
constexpr BusKey<int, std::string> PRICE{"price"};
constexpr BusKey<std::shared_ptr<NeverDefined>> OPAQUE{"opaque"};

template <class... Args>
constexpr bool canPublishPrice = requires(Args... arguments) {
    EventBus::dispatch(PRICE, arguments...);
};
// Checked while compiling: a missing argument or a swapped order must make the dispatch ill-formed
// instead of failing at run time.
static_assert(canPublishPrice<int, std::string>);
static_assert(!canPublishPrice<int> && !canPublishPrice<std::string, int>);

class EventBusTest : public testing::Test, public Object {
public:
    // Has to be public, because the tests are subclasses and could not form &EventBusTest::first
    // for a protected member.
    void first() { heard += "1"; }

protected:
    /// Subscribes a listener that notes its name and then does `more`.
    Ref<EventBus> listen(
        const char* name, BusOptions options = {}, std::function<void()> more = [] {}) {
        return EventBus::add(
            PING, this, [this, name, more] { heard += name, more(); }, options);
    }

    std::string ping() {
        heard.clear();
        EventBus::dispatch(PING);
        return heard;
    }

    std::string heard;
};

TEST_F(EventBusTest, SubscribingTwiceKeepsOneRecordInItsFirstPlace) {
    EventBus::add(PING, this, &EventBusTest::first)->paused = true;
    listen("a");
    EXPECT_EQ(ping(), "a");
    // Adding the same listener again returns to the paused record, wakes it and keeps its place
    // ahead of "a".
    EventBus::add(PING, this, &EventBusTest::first);
    EXPECT_EQ(ping(), "1a");
}

// The expected strings depend on the swaps of a selection sort, which doesn't keep equal orders in
// place. From a1 b1 c0, c swaps with a and gives "cba". With c raised to 5, c swaps with b and
// then with a, giving "bac". A stable sort would break both.
TEST_F(EventBusTest, DeliversInAscendingOrderBySelectionSort) {
    listen("a", {.order = 1});
    listen("b", {.order = 1});
    const auto last = listen("c");
    EXPECT_EQ(ping(), "cba");
    last->order = 5;
    EXPECT_EQ(ping(), "bac");
}

TEST_F(EventBusTest, CountsRepliesOnlyForRealDeliveries) {
    Clock::useManual();
    listen("a", {.replies = 1});
    // The delay is in seconds and the clock in milliseconds. The ping at 1999 comes too early and
    // must not use up a reply, so the one at 2000 is the second and last.
    listen("b", {.replies = 2, .delay = 2});
    EXPECT_EQ(ping(), "ab");
    Clock::set(1999);
    EXPECT_EQ(ping(), "");
    Clock::set(2000);
    EXPECT_EQ(ping(), "b");
    EXPECT_FALSE(EventBus::has(PING));
}

TEST_F(EventBusTest, ListenersMayChangeTheListThatIsBeingWalked) {
    Ref<EventBus> a, c;
    a = listen("a", {}, [&] {
        // While the list is being walked, "a" removes itself and the later "c" and adds "d". The
        // same dispatch already skips "c" and reaches "d".
        EventBus::remove(PING, a->listener());
        EventBus::remove(PING, c->listener());
        listen("d");
    });
    listen("b");
    c = listen("c");
    EXPECT_EQ(ping(), "abd");
    EXPECT_EQ(ping(), "bd");
}

TEST_F(EventBusTest, AStopInsideANestedDispatchEndsBothButNotTheNext) {
    // One reply is enough: the nested stop ends the outer dispatch too, and the second ping finds
    // nobody on PONG and runs through to "b".
    EventBus::add(PONG, [] { EventBus::stopPropagate(); }, {.replies = 1});
    listen("a", {}, [] {
        EventBus::dispatch(PONG);
        EXPECT_EQ(EventBus::currentAction(), PING);
    });
    listen("b");
    EXPECT_EQ(ping(), "a");
    EXPECT_EQ(ping(), "ab");
}

TEST_F(EventBusTest, AListenersErrorReachesThePublisherAndLeavesTheBusSound) {
    const auto faulty = listen("a", {}, [] { throw std::runtime_error("fault"); });
    listen("b");
    EXPECT_THROW(ping(), std::runtime_error);
    // The current subscription must be cleared although the listener left by an exception.
    EXPECT_EQ(EventBus::currentSubscription(), nullptr);
    faulty->paused = true;
    EXPECT_EQ(ping(), "b");
}

TEST_F(EventBusTest, TargetedRecordsHearOnlyTheirTarget) {
    auto target = make<Object>();
    listen("a", {.target = target});
    EventBus::add(PONG, this, &EventBusTest::first, {.target = target});
    EXPECT_EQ(ping(), "");
    // A plain dispatch doesn't reach targeted records. dispatchTo adds one "a", and dispatchToAll
    // runs both records of the target whatever their key, adding "a1".
    EventBus::dispatchTo(target, PING);
    EventBus::dispatchToAll(target);
    EXPECT_EQ(heard, "aa1");
    // Losing its target must not turn the record into one that hears plain dispatches.
    target = nullptr;
    EXPECT_EQ(ping(), "");
}

TEST_F(EventBusTest, RemovesByAnyCriteriaButNotByNone) {
    const Callback<> listener{this, &EventBusTest::first};
    EventBus::add(PING, listener);
    EventBus::add(PONG, listener);
    // Empty criteria match nothing rather than everything. The listener alone is enough to remove
    // its records under both keys in one call.
    EXPECT_FALSE(EventBus::remove({}));
    EXPECT_TRUE(EventBus::remove({}, listener));
    EXPECT_FALSE(EventBus::remove({}, listener));
    EXPECT_FALSE(EventBus::has(PONG));
}

TEST_F(EventBusTest, OneKeyTextWithTwoPayloadsIsAnErrorNotAWildRead) {
    // The key text is the same as that of PRICE but the payload type differs, so the dispatch must
    // throw before the listener reads an int as a double.
    EventBus::add(BusKey<double>("price"), [](double) {});
    EXPECT_THROW(EventBus::dispatch(PRICE, 1, "rope"), std::logic_error);
    EventBus::dispatch(OPAQUE, nullptr);
}

TEST_F(EventBusTest, NativeHandlersAreCountedPerSourceEvenWhenHashesCollide) {
    std::vector<Ref<EventDispatcher>> sources;
    // Each source carries a handler good for one reply, and the first source has a lasting one as
    // well. After its event a source must have no listener left, except the first; a count mixed
    // up between sources would break this.
    for (int i = 0; i < 600; ++i) {
        sources.push_back(make<EventDispatcher>());
        EventBus::addNative(sources.back(), Event::CHANGE, {this, &EventBusTest::first}, {.replies = 1});
    }
    EventBus::addNative(sources[0], Event::CHANGE, {this, [this](Event& event) { heard += event.type(); }});
    for (const auto& source : sources) {
        source->dispatchEvent(Event::CHANGE);
        ASSERT_EQ(source->hasEventListener(Event::CHANGE), source == sources[0]);
    }
    EXPECT_EQ(heard, "1change" + std::string(599, '1'));

    // Without a source nothing is registered, not even as an ordinary bus subscription.
    EventBus::addNative(nullptr, Event::CLOSE, {this, &EventBusTest::first});
    EXPECT_FALSE(EventBus::has(BusAction("close")));
}

struct AddPrice : SimpleCommand {
    // Shared by all instances, since the bus creates the commands itself. Two bindings add 10
    // twice, then the one that remains adds 1, which makes 21.
    static inline int total = 0;
    void execute(const Notice& notice) override {
        notice.on(PRICE, [](int price, const std::string&) { total += price; });
    }
};

TEST_F(EventBusTest, RemoveCommandUnbindsOnlyTheLatestBinding) {
    EventBus::addCommand<AddPrice>(PRICE);
    EventBus::addCommand<AddPrice>(PRICE);
    EventBus::dispatch(PRICE, 10, "rope");
    EXPECT_TRUE(EventBus::removeCommand(PRICE));
    EXPECT_FALSE(EventBus::removeCommand(PRICE));
    EventBus::dispatch(PRICE, 1, "rope");
    EXPECT_EQ(AddPrice::total, 21);
}

// Subscribes through its mediator while it is being constructed and reads the payload by key.
// PRICE is listed twice but must be delivered once, and showAmount takes just the first part of
// the payload.
struct Till : Object, IResponder {
    explicit Till(std::string& heard) : heard(heard) { mediator.initialized(this); }

    BusInterests listResponderinterests() const override { return {PRICE, PING, PRICE}; }
    void handleResponder(const Notice& notice) override {
        notice.on(PRICE, this, &Till::showPrice);
        notice.on(PRICE, this, &Till::showAmount);
        notice.on(PING, [this] { heard += "ping"; });
    }
    void showPrice(int, const std::string& name) { heard += name; }
    void showAmount(int price) { heard += std::to_string(price); }

    std::string& heard;
    ResponderMediator mediator;
};

TEST_F(EventBusTest, AResponderHearsEachListedKeyOnceUntilCleanedOrGone) {
    auto till = make<Till>(heard);
    EventBus::dispatch(PRICE, 30, "rope");
    EXPECT_EQ(heard, "rope30");

    auto second = make<Till>(heard);
    EXPECT_EQ(ping(), "pingping");
    // Cleaning silences this responder while it is still alive; the other one is silenced by its
    // destruction, after which no record for PING remains.
    till->mediator.clean();
    EXPECT_EQ(ping(), "ping");
    second = nullptr;
    EXPECT_FALSE(EventBus::has(PING));
    EXPECT_EQ(ping(), "");
}

} // namespace
} // namespace brisko
