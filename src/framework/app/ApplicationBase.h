#pragma once

#include "platform/display/Sprite.h"

namespace brisko {

/// The base of the application's main container.
class ApplicationBase : public Sprite {
public:
    /// The root container: the one most recently constructed, unless another was stored here since.
    static inline Weak<Sprite> application;

    ApplicationBase() { application = this; }
};

} // namespace brisko
