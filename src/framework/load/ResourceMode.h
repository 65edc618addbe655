#pragma once

namespace brisko {

/// The form in which this installation's resources are stored.
struct ResourceMode {
    enum Mode { NORMAL = 0, ENCRYPT = 1 };

    /// Set once at start-up, before anything is loaded.
    static inline Mode mode = NORMAL;
};

} // namespace brisko
