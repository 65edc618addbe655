#pragma once

#include "platform/core/Singleton.h"

namespace brisko {

/// Throws the error of constructing an overlay manager's facade, or a second implementation.
[[noreturn]] void refuseInstance(const std::type_info& type);

/// The static face of an overlay manager: it has no instances.
template <class T>
class OverlayFacade {
protected:
    OverlayFacade() { refuseInstance(typeid(T)); }
};

/// The single implementation behind such a facade, made on first use and never destroyed.
template <class T>
class OverlayManager : public Object {
public:
    static T& getInstance() {
        Ref<T>& instance = immortal<Ref<T>>();
        if (!instance)
            instance = make<T>();
        return *instance;
    }

protected:
    OverlayManager() {
        if (immortal<Ref<T>>())
            refuseInstance(typeid(T));
    }
};

} // namespace brisko
