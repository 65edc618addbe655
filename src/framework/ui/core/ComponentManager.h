#pragma once

namespace brisko {

class Component;

/// Validates the pending components on every frame tick, in three phases:
///
/// 1. properties passes, parents before their children;
/// 2. display passes, children before their parents, so that sizes settle within the frame;
/// 3. completion of the new components, in the order in which their construction ended.
///
/// Components at the same depth go in the order of their requests. A component made during a run
/// waits for the next one. Being pending keeps no component alive.
class ComponentManager {
public:
    ComponentManager() = delete;

    static void addPreInitComponent(Component& component);
    static void addPaddingProperty(Component& component);
    static void addPaddingDisplay(Component& component);
    static void removePaddingProperty(Component& component);
    static void removePaddingDisplay(Component& component);

private:
    class Driver;
};

} // namespace brisko
