#pragma once

#include "framework/ui/core/Component.h"

namespace brisko {

/// The three layers of the game-world scene.
struct LayerManager {
    template <class Scene>
    static void init(const Scene& scene) {
        panelLayer = scene.panelLayer;
        gameUILayer = scene.gameUILayer;
        viewHoldLayer = scene.viewHoldLayer;
    }

    static inline Weak<Component> panelLayer;
    static inline Weak<Component> gameUILayer;
    static inline Weak<Component> viewHoldLayer;
};

} // namespace brisko
