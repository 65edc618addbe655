/*
 * Gathers components that need validating and works through them on the frame's VALIDATE event.
 * The static functions of the manager feed one shared driver, which holds a queue of weak
 * references for the properties pass and another for the display pass. A run works off the
 * properties queue, then the display queue, and then initializes the new components that have both
 * passes behind them. The pending and ready flags live in the component itself and decide what
 * happens; a queue entry may be out of date and is checked against them when its turn comes.
 */
#include "framework/ui/core/ComponentManager.h"

#include "framework/ui/core/Component.h"
#include "platform/core/Diagnostics.h"
#include "platform/time/Frame.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace brisko {

namespace {

/// Passes may ask for further passes. What is still pending after so many rounds waits for the next
/// frame, so that two components that keep resizing each other cannot hang the game.
constexpr int MAX_ROUNDS = 16;

// Counts the ancestors: an object without a parent has depth 0, its grandchild depth 2.
int depthOf(const DisplayObject& object) {
    int depth = 0;
    for (const DisplayObject* ancestor = object.parent(); ancestor; ancestor = ancestor->parent())
        ++depth;
    return depth;
}

} // namespace

class ComponentManager::Driver : public Singleton<Driver> {
public:
    struct Pass {
        Component::PassState Component::*state;
        void (Component::*validate)();
        bool deepestFirst;
        std::vector<Weak<Component>> requests = {};
    };

    // The pending flag keeps out duplicates: only the call that turns it on adds an entry to the
    // queue.
    void request(Pass& pass, Component& component) {
        if (!std::exchange((component.*pass.state).pending, true))
            pass.requests.emplace_back(&component);
    }

    void awaitInit(Component& component) {
        if (std::exchange(component.awaitsInit_, true))
            return;
        component.propertiesPass_.ready = false;
        component.displayPass_.ready = false;
        // Between runs this is the number of the last run, so the next one takes the component. A
        // component made while run 8 is going on gets 8 and is put off until run 9.
        component.madeInRun_ = run_;
        uninitialized_.emplace_back(&component);
    }

    Pass properties{&Component::propertiesPass_, &Component::validateProperties, false};
    Pass display{&Component::displayPass_, &Component::validateDisplayList, true};

private:
    void onCreated() override { Frame::getInstance().addEventListener(Frame::VALIDATE, this, &Driver::run); }

    void run() {
        ++run_;
        runPhase(properties);
        runPhase(display);
        complete();
    }

    void runPhase(Pass& pass) {
        for (int round = 0; round < MAX_ROUNDS; ++round) {
            const auto due = takeDue(pass);
            // Requests put back for components made in this run are not among those due, so they
            // cannot keep the loop turning.
            if (due.empty())
                return;
            for (const auto& [order, request] : due) {
                // The strong reference keeps the component alive through its own pass; one
                // destroyed earlier in the round is passed over.
                if (const Ref<Component> component = request.get())
                    runPass(pass, *component);
            }
        }
    }

    static void runPass(const Pass& pass, Component& component) {
        Component::PassState& state = component.*pass.state;
        // An earlier pass of the round may have withdrawn the request. One withdrawn and then made
        // again is listed twice, and the second entry stops here.
        if (!state.pending)
            return;
        runGuarded([&] { (component.*pass.validate)(); });
        // Pending stays on until here, so a request the component makes for this same pass while
        // in it is absorbed.
        state = {.pending = false, .ready = true}; // A pass that threw is not tried again.
    }

    std::vector<std::pair<int, Weak<Component>>> takeDue(Pass& pass) {
        std::vector<std::pair<int, Weak<Component>>> due;
        // The queue is emptied before the loop, so that entries put back below go into the new
        // queue and not into the one being read.
        for (const auto& request : std::exchange(pass.requests, {})) {
            const Component* component = request.get();
            if (!component || !(component->*pass.state).pending)
                continue;
            if (component->madeInRun_ == run_)
                pass.requests.push_back(request);
            else
                due.emplace_back(pass.deepestFirst ? -depthOf(*component) : depthOf(*component), request);
        }
        // Negated depths put the deepest first: 0, 1 and 2 become 0, -1 and -2, sorted as -2, -1,
        // 0. The sort must be stable to keep the order of requests within a depth.
        std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        return due;
    }

    void complete() {
        // Initializing a component can make others, which then join the fresh list instead of
        // changing the one being walked.
        for (const auto& entry : std::exchange(uninitialized_, {})) {
            const Ref<Component> component = entry.get();
            if (!component)
                continue;
            if (component->madeInRun_ == run_ || !component->propertiesPass_.ready || !component->displayPass_.ready) {
                uninitialized_.push_back(entry);
                continue;
            }
            runGuarded([&] { component->setInitialized(true); });
            component->awaitsInit_ = false;
        }
    }

    std::vector<Weak<Component>> uninitialized_;
    unsigned run_ = 0;
};

void ComponentManager::addPreInitComponent(Component& component) {
    Driver::getInstance().awaitInit(component);
}

void ComponentManager::addPaddingProperty(Component& component) {
    Driver& driver = Driver::getInstance();
    driver.request(driver.properties, component);
}

void ComponentManager::addPaddingDisplay(Component& component) {
    Driver& driver = Driver::getInstance();
    driver.request(driver.display, component);
}

// Withdrawing counts as having been through the pass, so that complete() does not wait for it. The
// entry stays in the queue and is dropped there because pending is off.
void ComponentManager::removePaddingProperty(Component& component) {
    component.propertiesPass_ = {.pending = false, .ready = true};
}

void ComponentManager::removePaddingDisplay(Component& component) {
    component.displayPass_ = {.pending = false, .ready = true};
}

} // namespace brisko
